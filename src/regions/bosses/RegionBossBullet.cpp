/*
 * Moves a boss's bullet a fixed step each frame until its owner bursts it or its lifetime ends.
 * `Init` starts both routines, and `DestroyBullet` is the common end for a hit and for old age.
 */
#include "regions/bosses/RegionBossBullet.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "regions/bosses/RegionBossAttackAreaCatcher.h"

namespace scrap {

REGISTER_TYPE(RegionBossBullet);

void RegionBossBullet::Describe(Fields<RegionBossBullet>& fields) {
    FIELDS(impulseSource, regionBossAttackAreaCatcher, onDestroyParticle);
}

void RegionBossBullet::Init(Vector3 direction, float speed) {
    StartRoutine(Fly(Normalized(direction) * speed));
    StartRoutine(Expire());
}

Routine RegionBossBullet::Fly(Vector3 step) {
    // Moves before it checks, because the owner subscribes only after `Init`.
    do {
        GetObject().SetPosition(Position() + step);
        co_await NextFrame();
    } while (OnBulletDestroy.HasSubscribers());
    // Its boss went with the location.
    Pool::Despawn(GetObject());
}

Routine RegionBossBullet::Expire() {
    constexpr float lifetime = 30;
    co_await Seconds(lifetime);
    DestroyBullet();
}

void RegionBossBullet::DestroyBullet() {
    // A touch and the end of the lifetime can both ask for the burst; only the first call passes.
    if (std::exchange(hasBurst, true)) return;
    // Comes before the despawn, as listeners read the bullet's position and targets.
    OnBulletDestroy(*this);
    auto& burst = Pool::Spawn<ParticleSystem>(onDestroyParticle, Position(), GetObject().Rotation());
    Pool::Despawn(burst.GetObject(), 2 * burst.Duration());
    Pool::Despawn(GetObject());
    impulseSource->Emit();
}

MarkerList RegionBossBullet::GetDamageTargets() const { return regionBossAttackAreaCatcher->GetAttackAreaObjects(); }

}  // namespace scrap
