#pragma once

#include <utility>

#include "framework/registry/Singleton.h"
#include "world/LocationKey.h"

namespace scrap {

enum class RegionType : int;

/// Runs the enemy's attacks on the regions that the player has captured.
class RegionAttackController : public Component, public ISingletonObject {
public:
    void OnSingletonCreate() override {}

    bool IsAttacking() const { return isAttacking; }
    /// Whether a captured region can be attacked while the player is where he is.
    bool CheckIfAttackAvailable() const;
    void AttackRegion();

    std::pair<RegionType, LocationKey> CurAttackRegion{};

private:
    bool isAttacking = false;
};

}  // namespace scrap
