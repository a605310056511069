#pragma once

#include <optional>
#include <vector>

#include "framework/registry/ISingletonObject.h"
#include "player/weapons/WeaponStats.h"

namespace scrap {

/// One rung of an upgrade ladder: a weapon and its price, which is listed, tested and paid in this order.
struct WeaponUpgradeDataPart {
    static void Describe(Fields<WeaponUpgradeDataPart>& fields);

    Ref<WeaponStatsBase> weapon;
    ResourceTable needResourcesToUpgrade;
};

/// The melee and the ranged upgrade ladder.
class WeaponUpgradeData : public Asset, public ISingletonObject {
public:
    using WeaponUpgradeDataPart = scrap::WeaponUpgradeDataPart;
    using Rung = std::optional<WeaponUpgradeDataPart>;
    using Ladder = std::vector<WeaponUpgradeDataPart>;

    static void Describe(Fields<WeaponUpgradeData>& fields);

    /// The weapon's own rung.
    Rung GetCurMelleeWeapon(const WeaponStatsBase& weapon) const { return RungOf(meleeWeaponUpgrade, weapon, 0); }
    Rung GetCurRangeWeapon(const WeaponStatsBase& weapon) const { return RungOf(rangeWeaponUpgrade, weapon, 0); }
    /// The rung after the weapon's own.
    Rung GetNextMelleeWeapon(const WeaponStatsBase& weapon) const { return RungOf(meleeWeaponUpgrade, weapon, 1); }
    Rung GetNextRangeWeapon(const WeaponStatsBase& weapon) const { return RungOf(rangeWeaponUpgrade, weapon, 1); }
    /// The first rung strictly above the level.
    Rung GetNextMelleeWeapon(float level) const { return RungAbove(meleeWeaponUpgrade, level); }
    Rung GetNextRangeWeapon(float level) const { return RungAbove(rangeWeaponUpgrade, level); }

private:
    static Rung RungOf(const Ladder& ladder, const WeaponStatsBase& weapon, std::size_t stepsUp);
    static Rung RungAbove(const Ladder& ladder, float level);

    Ladder meleeWeaponUpgrade;
    Ladder rangeWeaponUpgrade;
};

}  // namespace scrap
