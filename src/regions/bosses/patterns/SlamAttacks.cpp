/*
 * Plays a slam in fixed steps: telegraph, blow, fade. Perform is shared, and the variants change
 * what it uses through Visualizers, Land and Pulse. Overrides of Land call the base version, which
 * deals the strike itself.
 */
#include "regions/bosses/patterns/SlamAttacks.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SpriteRenderer.h"

namespace scrap {

REGISTER_TYPE(CircleRegionBossAttack);
REGISTER_TYPE(LineRegionBossAttack);
REGISTER_TYPE(SomeLineRegionBossAttack);
REGISTER_TYPE(CircleBulletRegionBossAttack);

void SlamAttack::Describe(Fields<SlamAttack>& fields) {
    fields.Base<TelegraphedAttack>();
    FIELDS(attackTime, onAttackParticle);
}

Routine SlamAttack::Perform() {
    co_await Telegraph();
    Land();
    // The fade is started, not awaited, and the wait after it has the same length, so the pattern
    // ends as the markings vanish.
    FadeVisualizersOut(attackTime);
    co_await Seconds(attackTime);
}

void SlamAttack::Land() {
    if (onAttackParticle) onAttackParticle->Play();
    Strike(Pulse(), Push::Yes);
}

void SomeLineRegionBossAttack::Describe(Fields<SomeLineRegionBossAttack>& fields) {
    fields.Base<SlamAttack>();
    FIELDS(attackVisualizers, onAttackParticles);
}

void SomeLineRegionBossAttack::Land() {
    for (const auto& particle : onAttackParticles) particle->Play();
    SlamAttack::Land();
}

void CircleBulletRegionBossAttack::Describe(Fields<CircleBulletRegionBossAttack>& fields) {
    fields.Base<SlamAttack>();
    FIELDS(bulletSpeed, bulletTemplate, bulletSpawnPoints);
}

void CircleBulletRegionBossAttack::Land() {
    // The blow comes first, and the bullets leave in the same call, without a pause between them.
    SlamAttack::Land();
    for (const auto& point : bulletSpawnPoints) Fire(bulletTemplate, *point, bulletSpeed);
}

}  // namespace scrap
