/*
 * Brings the global values into memory at set-up and keeps them current. All values are loaded
 * first, then one is taken over from an older record, and last comes the subscription to used
 * tickets. Loading and saving in bulk both run over a table that the constructor fills.
 */
#include "framework/save/GlobalSaveData.h"

#include "framework/ads/ADSController.h"
#include "framework/save/SaveLoadSystem.h"

namespace scrap {

REGISTER_TYPE(GlobalSaveData);

/// The single settings record of older versions, only ever read.
struct GlobalSaveData::LocalSaveData {
    static void Describe(Fields<LocalSaveData>& fields) {
        FIELDS(QualitySettings, MusicSettings, SoundsSettings, AutoQualityEnabled, VibrationEnabled, IsOpenRangeWeapon);
    }

    // These initial values stand for whatever the older text does not hold.
    int QualitySettings = 2;
    float MusicSettings = 0;
    float SoundsSettings = 0;
    bool AutoQualityEnabled = true;
    bool VibrationEnabled = true;
    bool IsOpenRangeWeapon = false;
};

GlobalSaveData::GlobalData::GlobalData() {
    // The table keeps the addresses of members of this very object, so a copy of the structure
    // would still point into the first one.
    const auto list = [this](auto&... values) { (saveDataTable.Add(values.Key(), &values), ...); };
    list(musicSettings, qualitySettings, rewardTickets, soundsSettings, vibrationSettings, autoQualitySettings,
         isRangeWeaponUnlocked);
}

void GlobalSaveData::GlobalData::LoadAll() {
    for (const auto& [key, value] : saveDataTable) value->Load();
}

void GlobalSaveData::GlobalData::SaveAll() {
    for (const auto& [key, value] : saveDataTable) value->Save();
}

void GlobalSaveData::OnSingletonCreate() {
    data.LoadAll();
    CarryOverOlderRecord();
    ADSController::OnRvTicketUsed().Subscribe(this, &GlobalSaveData::ADSController_OnRvTicketUsed);
}

void GlobalSaveData::CarryOverOlderRecord() {
    constexpr const char* migratedKey = "IsDataMigrated";
    // Once the marker exists the older record is ignored, so it cannot undo an unlock gained
    // later.
    if (Store::HasKey(migratedKey)) return;
    data.isRangeWeaponUnlocked.SetValue(SaveLoadSystem::Load<LocalSaveData>("GlobalSaveData").IsOpenRangeWeapon);
    // Written last, so that a run cut short before this point repeats the step instead of skipping
    // it.
    Store::SetInt(migratedKey, 1);
}

// Goes through SetValue, so the new count is saved at once and announced: 3 tickets become 2.
void GlobalSaveData::ADSController_OnRvTicketUsed() { data.rewardTickets.SetValue(data.rewardTickets.Value() - 1); }

}  // namespace scrap
