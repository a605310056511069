#pragma once

#include <utility>

#include "regions/region/RegionDataController.h"

namespace scrap {

/// Runs the enemy's attacks on the regions that the player has captured. A restart forgets an attack.
class RegionAttackController : public Component, public ISingletonObject {
public:
    static void Describe(Fields<RegionAttackController>& fields);

    /// An attack is announced or being fought.
    bool IsAttacking() const { return isAttacking; }
    const RegionPartData& CurrentAttackRegion() const { return currentAttackRegion; }
    /// Whether a captured region can be attacked now, while the player is where he is.
    bool CheckIfAttackAvailable() const;
    /// Announces an attack; the fight starts when the player comes to that location.
    void AttackRegion();
    void RegionDefenced();
    void RegionDefenceLose();

    std::pair<RegionType, LocationKey> CurAttackRegion{};

private:
    void Start() override;
    void SceneController_OnLocationChanged();

    /// The army's size, from x up to but not including y.
    Vector2Int regionAttackCount{1, 2};
    int regionAttackPower = 0;
    bool isAttacking = false;
    RegionPartData currentAttackRegion;
};

}  // namespace scrap
