#pragma once

#include "economy/zones/InteractableObjectMarkerBase.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class ImpulseSource;
class RegionBossAttackAreaCatcher;

/// A boss's projectile. It only flies and reports: the pattern that fired it decides when it bursts and whom it hurts.
class RegionBossBullet : public Component, public ITriggerListener {
public:
    static void Describe(Fields<RegionBossBullet>& fields);

    /// `speed` is in metres a frame.
    void Init(Vector3 direction, float speed);
    void DestroyBullet();
    MarkerList GetDamageTargets() const;

    Event<RegionBossBullet&, Collider&> OnBulletTriggered;
    Event<RegionBossBullet&> OnBulletDestroy;

private:
    void OnTriggerEnter(Collider& other) override { OnBulletTriggered(*this, other); }
    Routine Fly(Vector3 step);
    Routine Expire();

    Ref<ImpulseSource> impulseSource;
    Ref<RegionBossAttackAreaCatcher> regionBossAttackAreaCatcher;
    Prefab onDestroyParticle;
    bool hasBurst = false;
};

}  // namespace scrap
