#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/modifiers/ModifierKey.h"
#include "engine/core/Table.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"

namespace scrap {

struct ModifierUpgrade {
    static void Describe(Fields<ModifierUpgrade>& fields);

    /// The number that players are shown: a fraction in percent, anything else as it is.
    float ShownValue() const;

    ModifierKey key = ModifierKey::None;
    float addValue = 0;
};

/// The choices offered on reaching one level.
struct ModifierUpgradeData {
    static void Describe(Fields<ModifierUpgradeData>& fields);

    int playerLevel = 0;
    std::vector<ModifierUpgrade> modifiers;
};

/// The level-up choices, which the remote configuration can overwrite.
class ModifiersUpgradesData : public Asset {
public:
    static void Describe(Fields<ModifiersUpgradesData>& fields);

    void Init();
    /// The level's first entry, else a random one; null when there are none at all.
    const ModifierUpgradeData* GetUpgradesDataForLevel(int level) const;
    /// The first choice that passes the test, from the entries nearest the level first; null when none does.
    const ModifierUpgrade* FindNearest(int level, const std::function<bool(const ModifierUpgrade&)>& test) const;

    /// For authors: this asset in the form of the remote text.
    std::string GetJson();
    /// For authors: numbers the entries from 1 and gives each choice the usual value of its key.
    void ApplyAuthoringDefaults();

    /// Whether level-ups offer choices and trash cans give extra drops.
    bool UpgradesEnabled = true;

private:
    std::string Info;
    std::vector<ModifierUpgradeData> upgrades;
    /// By player level, built by `Init`.
    Table<int, ModifierUpgradeData> upgradesTable;
};

}  // namespace scrap
