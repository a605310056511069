#pragma once

#include "regions/bosses/RegionBossAttackBase.h"

namespace scrap {

class ParticleSystem;

/// One bullet of a volley.
struct ShootRegionBossAttackPattern {
    static void Describe(Fields<ShootRegionBossAttackPattern>& fields);

    Ref<Object> attackSpawnPoint;
    /// Its delay after the volley starts.
    float pausePerAttack = 0;
};

/// Aims, and then fires volleys of bullets at the target.
class ShootRegionBossAttack : public RegionBossAttackBase {
public:
    static void Describe(Fields<ShootRegionBossAttack>& fields);

private:
    Routine Perform() override;
    void Aim() const;
    void FireVolley();
    Routine FireLater(ShootRegionBossAttackPattern shot);

    float delayBeforeAttack = 0;
    float delayAfterAttack = 0;
    int attackCount = 0;
    Ref<ParticleSystem> onShootParticle;
    /// In metres a frame.
    float bulletSpeed = 0;
    std::vector<ShootRegionBossAttackPattern> shootPattern;
    Prefab bulletTemplate;
};

}  // namespace scrap
