#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/ReusedPrefab.h"
#include "player/body/BandType.h"

namespace scrap {

class BandData;
class TrailRenderer;

/// A projectile. It passes through everything but what its shooter's band attacks, and names no attacker.
class BulletBase : public Component, public ITriggerListener {
public:
    static void Describe(Fields<BulletBase>& fields);

    /// Arms one that was just taken; nothing of an earlier flight counts.
    virtual void Init(BandType band, float hitDamage, Ref<Object> aimAt, Vector3 aimOffset);
    /// Ends the flight, as a hit or its time does.
    virtual void Destroy();

protected:
    virtual Routine MoveRoutine();
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Steer();
    Routine Expire();

    float moveSpeed = 5;
    /// It keeps turning towards its target for the whole flight.
    bool isCorrectedBullet = false;

    float damage = 0;
    Ref<Object> target;
    Vector3 targetOffset{0};
    BandType ownerBand = BandType::None;
    Ref<BandData> bandData;
};

/// A projectile with a trail, and effects at its launch, on its way and where it ends.
class FlyBullet : public BulletBase {
public:
    static void Describe(Fields<FlyBullet>& fields);

    void Init(BandType band, float hitDamage, Ref<Object> aimAt, Vector3 aimOffset) override;
    void Destroy() override;

private:
    /// However the flight ends, nothing of it stays behind.
    void OnDisable() override;

    void PlayHere(std::vector<ReusedPrefab>& effects) const;

    Ref<TrailRenderer> trail;
    std::vector<ReusedPrefab> launchEffects;
    std::vector<ReusedPrefab> flightEffects;
    std::vector<ReusedPrefab> impactEffects;
    std::vector<Ref<Object>> usedFlyParticles;
};

}  // namespace scrap
