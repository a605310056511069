#pragma once

#include <string>
#include <vector>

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
    /// Raises a modifier by `addValue`, as its button shows, and saves.
    void UpgradeModifier(ModifierKey key, float addValue);
    /// The choices of a level. One whose modifier is at its maximum gives way to a kind that can still rise
    /// and is not offered yet, from the nearest level that lists one; without such a kind it is left out.
    std::vector<ModifierUpgrade> ChoicesForLevel(int level);
    /// Does not save.
    void SetModifierValue(ModifierKey key, float value);
    void Save() const;

    /// A choice of upgrade that a level-up or a boss kill has earned is on record until it is made, so that
    /// a game that ends first offers it again at the next start.
    void OweChoice(int level);
    /// The choice owed for that level is made, or there was nothing to choose.
    void SettleChoice(int level);
    /// In the order in which they were earned.
    const std::vector<int>& OwedChoices() const { return owed.levels; }

    SaveData data;
    Ref<ModifiersHelpData> help;
    Ref<ModifiersUpgradesData> upgrades;

private:
    struct Owed {
        static void Describe(Fields<Owed>& fields);

        std::vector<int> levels;
    };

    std::string OwedKey() const { return uniqueId + "_OwedChoices"; }

    std::string uniqueId = "Modifiers_Data";
    Owed owed;
    /// Into `data`; `None` has no entry.
    Table<ModifierKey, Modifier*> modifiersTable;
};

}  // namespace scrap
