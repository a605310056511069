/*
 * Finds rungs on the two upgrade ladders, by weapon identity or by level, and hands out copies;
 * the result is empty when no rung fits.
 */
#include "player/upgrades/WeaponUpgradeData.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(WeaponUpgradeData);

void WeaponUpgradeDataPart::Describe(Fields<WeaponUpgradeDataPart>& fields) { FIELDS(weapon, needResourcesToUpgrade); }

void WeaponUpgradeData::Describe(Fields<WeaponUpgradeData>& fields) { FIELDS(meleeWeaponUpgrade, rangeWeaponUpgrade); }

WeaponUpgradeData::Rung WeaponUpgradeData::RungOf(const Ladder& ladder, const WeaponStatsBase& weapon,
                                                  std::size_t stepsUp) {
    // Adding `stepsUp` to the index avoids unsigned underflow on a short ladder. With three rungs
    // and one step only indices 0 and 1 are tried, so the top weapon yields nothing.
    for (std::size_t index = 0; index + stepsUp < ladder.size(); ++index) {
        if (ladder[index].weapon.Get() == &weapon) return ladder[index + stepsUp];
    }
    return std::nullopt;
}

WeaponUpgradeData::Rung WeaponUpgradeData::RungAbove(const Ladder& ladder, float level) {
    for (const WeaponUpgradeDataPart& rung : ladder) {
        if (rung.weapon->WeaponLevel() > level) return rung;
    }
    return std::nullopt;
}

}  // namespace scrap
