#pragma once

#include <utility>

#include "regions/region/RegionDataController.h"

namespace scrap {

/// Runs the enemy's attacks on the regions that the player has captured.
class RegionAttackController : public Component, public ISingletonObject {
public:
    bool IsAttacking() const { return isAttacking; }
    const RegionPartData& CurrentAttackRegion() const { return currentAttackRegion; }
    /// Whether a captured region can be attacked while the player is where he is.
    bool CheckIfAttackAvailable() const;
    void AttackRegion();
    void RegionDefenceLose();

    std::pair<RegionType, LocationKey> CurAttackRegion{};

private:
    bool isAttacking = false;
    RegionPartData currentAttackRegion;
};

}  // namespace scrap
