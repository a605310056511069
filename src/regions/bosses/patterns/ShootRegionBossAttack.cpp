/*
 * Turns the boss towards its target during the wind-up and then fires `attackCount` volleys, with
 * a fresh turn before each. A volley starts one small routine per bullet, and Perform does not
 * wait for them, so late bullets of one volley can overlap the preparation of the next.
 */
#include "regions/bosses/patterns/ShootRegionBossAttack.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "regions/bosses/RegionBossControllerBase.h"

namespace scrap {

REGISTER_TYPE(ShootRegionBossAttack);

void ShootRegionBossAttackPattern::Describe(Fields<ShootRegionBossAttackPattern>& fields) {
    FIELDS(attackSpawnPoint, pausePerAttack);
}

void ShootRegionBossAttack::Describe(Fields<ShootRegionBossAttack>& fields) {
    fields.Base<RegionBossAttackBase>();
    FIELDS(delayBeforeAttack, delayAfterAttack, attackCount, onShootParticle, bulletSpeed, shootPattern,
           bulletTemplate);
}

Routine ShootRegionBossAttack::Perform() {
    const Ref<RegionBossControllerBase> boss = regionBossControllerBase;
    for (float aimTime = 0; aimTime < attackStartTime; aimTime += Time::Delta()) {
        Aim();
        co_await NextFrame();
    }
    for (int volley = 0; volley < attackCount; ++volley) {
        // Turns to where the target stands now; a target that moves during `delayBeforeAttack` is
        // not followed.
        if (boss->target) boss->GetObject().TweenLookAt(boss->target->Position(), delayBeforeAttack);
        co_await Seconds(delayBeforeAttack);
        FireVolley();
    }
    co_await Seconds(delayAfterAttack);
}

void ShootRegionBossAttack::Aim() const {
    constexpr float aimRate = 5;
    const RegionBossControllerBase& boss = *regionBossControllerBase;
    if (!boss.target) return;
    const Quaternion onTarget = LookRotation(Flattened(boss.target->Position() - Position()));
    // Closes a share of the remaining angle each frame, so the turn is quick at first and then
    // eases: at 0.02 s a frame the share is 5 * 0.02, a tenth.
    boss.GetObject().SetRotation(Slerp(GetObject().Rotation(), onTarget, aimRate * Time::Delta()));
}

void ShootRegionBossAttack::FireVolley() {
    if (onShootParticle) onShootParticle->Play();
    impulseSource->Emit();
    // The delays run side by side from the start of the volley: pauses of 0, 0.2 and 0.2 send the
    // last two bullets together.
    for (const ShootRegionBossAttackPattern& shot : shootPattern) StartRoutine(FireLater(shot));
}

Routine ShootRegionBossAttack::FireLater(ShootRegionBossAttackPattern shot) {
    co_await Seconds(shot.pausePerAttack);
    Haptics::Pulse(HapticType::Light);
    Fire(bulletTemplate, *shot.attackSpawnPoint, bulletSpeed);
}

}  // namespace scrap
