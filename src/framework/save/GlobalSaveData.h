/*
 * Declares the holder of the game-wide saved values. They sit together in one public structure,
 * where each value carries its own starting value and store key. A change made through SetValue is
 * saved by the value itself, so callers need not call SaveAll after it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"
#include "framework/save/StoredValue.h"

namespace scrap {

/// Owns the settings, the reward tickets and the ranged weapon's unlock.
class GlobalSaveData : public Component, public ISingletonObject {
public:
    static constexpr float defaultSoundsVolume = 0.8f;
    static constexpr float defaultMusicVolume = 0.6f;

    struct GlobalData {
        GlobalData();

        void LoadAll();
        // Writes every listed value, changed or not.
        void SaveAll();

        // Filled by the constructor. A new value must be added to the list there too, or LoadAll
        // and SaveAll will pass it by.
        Table<StoredValueKey, ISaveLoadData*> saveDataTable;
        // The first argument is what the value holds until something stored replaces it.
        StoredValue<int> qualitySettings{1, StoredValueKey::QualitySettings};
        /// A new player hears the game at once; a stored 0 is a muted one.
        StoredValue<float> musicSettings{defaultMusicVolume, StoredValueKey::MusicSettings};
        StoredValue<float> soundsSettings{defaultSoundsVolume, StoredValueKey::SoundsSettings};
        StoredValue<bool> autoQualitySettings{true, StoredValueKey::AutoQualitySettings};
        StoredValue<bool> vibrationSettings{false, StoredValueKey::VibrationSettings};
        StoredValue<bool> isRangeWeaponUnlocked{false, StoredValueKey::IsRangeWeaponUnlocked};
        StoredValue<int> rewardTickets{0, StoredValueKey::RewardTickets};
    };

    void OnSingletonCreate() override;
    // Calling it again is harmless, as an equal value is neither saved nor announced.
    void OpenRangeWeapon() { data.isRangeWeaponUnlocked.SetValue(true); }

    GlobalData data;

private:
    struct LocalSaveData;

    void CarryOverOlderRecord();
    void ADSController_OnRvTicketUsed();
};

}  // namespace scrap
