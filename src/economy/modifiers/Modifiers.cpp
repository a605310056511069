/*
 * Holds the player's modifiers, saves them and works out which upgrades a level offers. A table
 * maps each key to its field in `data`, so lookups, upgrades and the saved record share the same
 * objects. Choices still owed to the player are kept as a list of levels under a key of their own,
 * apart from the values. OnSingletonCreate has to run first, as it fills both records and the
 * table.
 */
#include "economy/modifiers/Modifiers.h"

#include <stdexcept>

#include "framework/save/SaveLoadSystem.h"

namespace scrap {

namespace {

bool IsInRange(const Modifiers::SaveData& data) {
    const auto all = {&data.speed,       &data.collectSpeed, &data.maxHp,    &data.armor,
                      &data.attackSpeed, &data.attackDamage, &data.extraDrop};
    return std::ranges::all_of(all, &Modifier::IsInRange);
}

}  // namespace

REGISTER_TYPE(Modifiers);

void Modifiers::SaveData::Describe(Fields<SaveData>& fields) {
    FIELDS(speed, collectSpeed, maxHp, armor, attackSpeed, attackDamage, extraDrop);
}

void Modifiers::Owed::Describe(Fields<Owed>& fields) { FIELDS(levels); }

void Modifiers::Describe(Fields<Modifiers>& fields) {
    FIELDS(uniqueId, help, upgrades);
    INSPECT(data, OwedChoices);
}

void Modifiers::OnSingletonCreate() {
    // The record is tried on a throwaway copy, so that one with a value out of range can be set
    // aside before `data` is filled.
    SaveData stored;
    SaveLoadSystem::LoadInto(uniqueId, stored);
    if (!IsInRange(stored)) SaveLoadSystem::SetAside(uniqueId, "a value lies outside its range");
    SaveLoadSystem::LoadInto(uniqueId, data);
    SaveLoadSystem::LoadInto(OwedKey(), owed);
    // The table points into `data`, so this object must not move once the table is built.
    modifiersTable = {{ModifierKey::Speed, &data.speed},
                      {ModifierKey::MaxHp, &data.maxHp},
                      {ModifierKey::Armor, &data.armor},
                      {ModifierKey::AttackSpeed, &data.attackSpeed},
                      {ModifierKey::AttackDamage, &data.attackDamage},
                      {ModifierKey::CollectSpeed, &data.collectSpeed},
                      {ModifierKey::ExtraDrop, &data.extraDrop}};
    upgrades->Init();
}

Modifier& Modifiers::GetModifierByKey(ModifierKey key) {
    Modifier* const* modifier = modifiersTable.Find(key);
    // None has no entry in the table, so it ends here too.
    if (!modifier) throw std::out_of_range("There is no modifier " + NameOf(key));
    return **modifier;
}

void Modifiers::UpgradeModifier(ModifierKey key, float addValue) {
    Modifier& modifier = GetModifierByKey(key);
    // SetValue cuts the sum: from 9 with a maximum of 10, adding 3 gives 10.
    modifier.SetValue(modifier.Value() + addValue);
    Save();
}

std::vector<ModifierUpgrade> Modifiers::ChoicesForLevel(int level) {
    const ModifierUpgradeData* listed = upgrades->GetUpgradesDataForLevel(level);
    if (!listed) return {};
    const auto canRise = [this](const ModifierUpgrade& choice) { return GetModifierByKey(choice.key).CanRise(); };
    const auto isAmong = [](const std::vector<ModifierUpgrade>& list, const ModifierUpgrade& choice) {
        // Compares keys only, so the same modifier with another amount counts as a repeat.
        return std::ranges::count(list, choice.key, &ModifierUpgrade::key) > 0;
    };
    std::vector<ModifierUpgrade> choices;
    for (const ModifierUpgrade& choice : listed->modifiers) {
        if (canRise(choice)) {
            choices.push_back(choice);
            continue;
        }
        const auto isNew = [&](const ModifierUpgrade& standIn) {
            // Checks the whole list, not just the choices so far. With Speed, Armor and MaxHp
            // listed and Armor at its maximum, MaxHp cannot stand in for Armor, as its own turn is
            // still to come.
            return canRise(standIn) && !isAmong(listed->modifiers, standIn) && !isAmong(choices, standIn);
        };
        if (const ModifierUpgrade* standIn = upgrades->FindNearest(level, isNew)) choices.push_back(*standIn);
    }
    return choices;
}

// Does not save, unlike UpgradeModifier; the value reaches the record with the next Save.
void Modifiers::SetModifierValue(ModifierKey key, float value) { GetModifierByKey(key).SetValue(value); }

void Modifiers::Save() const { SaveLoadSystem::Save(uniqueId, data); }

// Written at once, so a choice not yet made outlasts a restart. A level may be owed more than
// once.
void Modifiers::OweChoice(int level) {
    owed.levels.push_back(level);
    SaveLoadSystem::Save(OwedKey(), owed);
}

void Modifiers::SettleChoice(int level) {
    const auto entry = std::ranges::find(owed.levels, level);
    if (entry == owed.levels.end()) return;
    // Removes one entry only: settling 3 in a list of 3, 3 leaves one 3 owed.
    owed.levels.erase(entry);
    SaveLoadSystem::Save(OwedKey(), owed);
}

}  // namespace scrap
