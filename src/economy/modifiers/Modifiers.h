#pragma once

#include <string>

#include "economy/modifiers/Modifier.h"
#include "economy/modifiers/ModifiersHelpData.h"
#include "economy/modifiers/ModifiersUpgradesData.h"
#include "engine/scene/Component.h"
#include "framework/registry/Singleton.h"

namespace scrap {

/// The player's seven modifiers, saved as one record.
class Modifiers : public Component, public ISingletonObject {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        Modifier speed{1, 1.4f};
        Modifier collectSpeed{1, 10};
        Modifier maxHp{0, 200};
        Modifier armor{1, 2};
        Modifier attackSpeed{1, 1.8f};
        Modifier attackDamage{1, 2};
        Modifier extraDrop{0, 1};
    };

    static void Describe(Fields<Modifiers>& fields);

    void OnSingletonCreate() override;

    /// Throws for `None` and unknown keys.
    Modifier& GetModifierByKey(ModifierKey key);
    /// Raises a modifier, speed by only half of `addValue`, and saves.
    void UpgradeModifier(ModifierKey key, float addValue);
    /// Does not save.
    void SetModifierValue(ModifierKey key, float value);
    void Save() const;

    SaveData data;
    Ref<ModifiersHelpData> help;
    Ref<ModifiersUpgradesData> upgrades;

private:
    std::string uniqueId = "Modifiers_Data";
    /// Into `data`; `None` has no entry.
    Table<ModifierKey, Modifier*> modifiersTable;
};

}  // namespace scrap
