#pragma once

#include <string>
#include <vector>

#include "framework/registry/Singleton.h"
#include "player/weapons/WeaponStats.h"

namespace scrap {

/// The catalogue of weapons. Identifiers are unique within each list, and keys across both.
class AllWeaponData : public Asset, public ISingletonObject {
public:
    static void Describe(Fields<AllWeaponData>& fields);

    void OnSingletonCreate() override;

    /// Both give an empty reference for an unknown one.
    Ref<WeaponStatsBase> GetWeaponByIdentificator(const std::string& id) const;
    Ref<WeaponStatsBase> GetWeaponByKey(WeaponKey key) const;

private:
    std::vector<Ref<MelleeWeaponStats>> allMelleeWeapon;
    std::vector<Ref<RangeWeaponStats>> allRangeWeapon;
    Table<std::string, Ref<WeaponStatsBase>> allMelleeWeaponDict;
    Table<std::string, Ref<WeaponStatsBase>> allRangeWeaponDict;
    Table<WeaponKey, Ref<WeaponStatsBase>> allWeaponsDict;
};

}  // namespace scrap
