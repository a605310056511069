#include "economy/modifiers/ModifiersUpgradesData.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/ads/OzrikApp.h"

namespace scrap {
namespace {

/// A negative addition could take the player's speed for good.
bool IsNoUpgrade(const ModifierUpgrade& choice) {
    return choice.key == ModifierKey::None || !IsDefined(choice.key) || choice.addValue < 0;
}

}  // namespace

REGISTER_TYPE(ModifiersUpgradesData);

void ModifierUpgrade::Describe(Fields<ModifierUpgrade>& fields) { FIELDS(key, addValue); }

float ModifierUpgrade::ShownValue() const { return addValue < 1 ? addValue * 100 : addValue; }

void ModifierUpgradeData::Describe(Fields<ModifierUpgradeData>& fields) { FIELDS(playerLevel, modifiers); }

void ModifiersUpgradesData::Describe(Fields<ModifiersUpgradesData>& fields) { FIELDS(Info, UpgradesEnabled, upgrades); }

void ModifiersUpgradesData::Init() {
    ApplyRemoteText("ModifiersUpgradesData", OzrikApp::GameConfig().ModifiersUpgradesData, *this);
    upgradesTable.Clear();
    for (ModifierUpgradeData& entry : upgrades) {
        std::erase_if(entry.modifiers, IsNoUpgrade);
        // A remote text that lists a level twice must not cost the player his choices.
        if (upgradesTable.Contains(entry.playerLevel)) {
            Log::Warning(fmt::format("The level-up choices list level {} twice; the first counts", entry.playerLevel));
            continue;
        }
        upgradesTable.Add(entry.playerLevel, entry);
    }
}

const ModifierUpgradeData* ModifiersUpgradesData::GetUpgradesDataForLevel(int level) const {
    if (const ModifierUpgradeData* entry = upgradesTable.Find(level)) return entry;
    return upgrades.empty() ? nullptr : &upgrades[Random().Range(0, Count(upgrades))];
}

const ModifierUpgrade* ModifiersUpgradesData::FindNearest(
    int level, const std::function<bool(const ModifierUpgrade&)>& test) const {
    std::vector<const ModifierUpgradeData*> entries;
    for (const ModifierUpgradeData& entry : upgrades) entries.push_back(&entry);
    std::ranges::stable_sort(entries, {}, [level](const ModifierUpgradeData* entry) {
        return std::abs(static_cast<long long>(entry->playerLevel) - level);
    });
    for (const ModifierUpgradeData* entry : entries) {
        const auto found = std::ranges::find_if(entry->modifiers, test);
        if (found != entry->modifiers.end()) return &*found;
    }
    return nullptr;
}

std::string ModifiersUpgradesData::GetJson() {
    Info.clear();
    for (ModifierKey key : ValuesOf<ModifierKey>()) {
        Info += fmt::format("{} = {};\n", static_cast<int>(key), NameOf(key));
    }
    return Record::Write(*this);
}

void ModifiersUpgradesData::ApplyAuthoringDefaults() {
    // Each about as worth taking as a quarter more search speed. The level-ups alone never take a kind past its
    // maximum, but boss kills offer more choices, so a player who keeps to one kind can reach it.
    const Table<ModifierKey, float> usualValues{{ModifierKey::Speed, 0.04f},
                                                {ModifierKey::MaxHp, 8.0f},
                                                {ModifierKey::AttackSpeed, 0.05f},
                                                {ModifierKey::AttackDamage, 0.04f},
                                                {ModifierKey::ExtraDrop, 0.04f}};
    int level = 0;
    for (ModifierUpgradeData& entry : upgrades) {
        entry.playerLevel = ++level;
        for (ModifierUpgrade& choice : entry.modifiers)
            choice.addValue = usualValues.GetOr(choice.key, choice.addValue);
    }
}

}  // namespace scrap
