/*
 * Builds lookup tables from the two authored weapon lists, from scratch each time the singleton is
 * created. Identifiers get one table per list, while keys share a single one.
 */
#include "player/weapons/AllWeaponData.h"

namespace scrap {

REGISTER_TYPE(AllWeaponData);

void AllWeaponData::Describe(Fields<AllWeaponData>& fields) { FIELDS(allMelleeWeapon, allRangeWeapon); }

void AllWeaponData::OnSingletonCreate() {
    allMelleeWeaponDict.Clear();
    allRangeWeaponDict.Clear();
    allWeaponsDict.Clear();
    for (const auto& weapon : allMelleeWeapon) {
        allMelleeWeaponDict.Add(weapon->WeaponUniqueIdentificator(), weapon);
        allWeaponsDict.Add(weapon->WeaponKey(), weapon);
    }
    for (const auto& weapon : allRangeWeapon) {
        allRangeWeaponDict.Add(weapon->WeaponUniqueIdentificator(), weapon);
        allWeaponsDict.Add(weapon->WeaponKey(), weapon);
    }
}

Ref<WeaponStatsBase> AllWeaponData::GetWeaponByIdentificator(const std::string& id) const {
    // The ranged lookup serves as the fallback value, so a melee weapon wins if both lists hold
    // the same identifier.
    return allMelleeWeaponDict.GetOr(id, allRangeWeaponDict.GetOr(id));
}

Ref<WeaponStatsBase> AllWeaponData::GetWeaponByKey(WeaponKey key) const { return allWeaponsDict.GetOr(key); }

}  // namespace scrap
