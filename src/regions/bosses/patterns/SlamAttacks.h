#pragma once

#include "regions/bosses/patterns/TelegraphedAttack.h"

namespace scrap {

class ParticleSystem;

/// One telegraphed blow that pushes. Its shape comes from the visualizers and the catch area.
class SlamAttack : public TelegraphedAttack {
public:
    static void Describe(Fields<SlamAttack>& fields);

protected:
    virtual void Land();
    virtual HapticType Pulse() const { return HapticType::Heavy; }

private:
    Routine Perform() override;

    /// The time in which the visualizers fade after the blow.
    float attackTime = 0;
    Ref<ParticleSystem> onAttackParticle;
};

/// A slam all round the boss.
class CircleRegionBossAttack : public SlamAttack {};

/// A slam straight ahead.
class LineRegionBossAttack : public SlamAttack {
private:
    HapticType Pulse() const override { return HapticType::Light; }
};

/// A slam along several lines at once.
class SomeLineRegionBossAttack : public SlamAttack {
public:
    static void Describe(Fields<SomeLineRegionBossAttack>& fields);

private:
    Sprites Visualizers() const override { return attackVisualizers; }
    void Land() override;

    Sprites attackVisualizers;
    std::vector<Ref<ParticleSystem>> onAttackParticles;
};

/// A slam all round that also sends a bullet from each of its spawn points.
class CircleBulletRegionBossAttack : public SlamAttack {
public:
    static void Describe(Fields<CircleBulletRegionBossAttack>& fields);

private:
    void Land() override;

    /// In metres a frame.
    float bulletSpeed = 2;
    Prefab bulletTemplate;
    std::vector<Ref<Object>> bulletSpawnPoints;
};

}  // namespace scrap
