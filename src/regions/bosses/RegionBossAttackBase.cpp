/*
 * Runs the frame around a boss's attack and deals its damage. The boss calls `Init` once, then
 * `Attack` for each strike. `WholeAttack` stops the agent, awaits the pattern's own `Perform`, and
 * lets the agent go after the recovery pause. Patterns hurt through `Strike`, which hits at once,
 * or `Fire`, whose bullets report back here when they touch something and when they burst.
 */
#include "regions/bosses/RegionBossAttackBase.h"

#include "economy/zones/DamagableMarkers.h"
#include "engine/audio/Audio.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Pool.h"
#include "framework/registry/Singleton.h"
#include "player/body/BandData.h"
#include "player/body/CharacterAnimationController.h"
#include "player/health/Damagable.h"
#include "regions/bosses/RegionBossAttackAreaCatcher.h"
#include "regions/bosses/RegionBossBullet.h"
#include "regions/bosses/RegionBossCharacterStats.h"
#include "regions/bosses/RegionBossControllerBase.h"

namespace scrap {

void RegionBossAttackBase::Describe(Fields<RegionBossAttackBase>& fields) {
    FIELDS(regionBossAttackAreaCatcher, impulseSource, attackStartTime, attackEndTime, onAttackForce);
}

// Must run before the first strike, because `Hurt` reads the stats and both ways of hurting
// compare with the band stored here.
void RegionBossAttackBase::Init(RegionBossControllerBase& boss) {
    myBandType = boss.myBandType;
    stats = boss.stats;
    regionBossControllerBase = boss;
}

RoutineHandle RegionBossAttackBase::Attack(RegionBossControllerBase& boss) {
    regionBossControllerBase = boss;
    // The routine belongs to the boss, not to this component, so the boss's `StopAllRoutines` on
    // death also breaks off a strike.
    return boss.StartRoutine(WholeAttack());
}

Routine RegionBossAttackBase::WholeAttack() {
    const Ref<NavAgent> agent = regionBossControllerBase->navMeshAgent;
    const Ref<CharacterAnimationController> animation = regionBossControllerBase->characterAnimationController;
    agent->SetStopped(true);
    animation->SetAnimation(AnimationKeys::RegionBossMelleeAttackStart);
    co_await Perform();
    animation->SetAnimation(AnimationKeys::RegionBossMelleeAttackEnd);
    co_await Seconds(attackEndTime);
    agent->SetStopped(false);
    animation->SetAnimation(AnimationKeys::Run);
}

void RegionBossAttackBase::Strike(HapticType pulse, Push push) {
    Haptics::Pulse(pulse);
    Audio::Play("sounds/boom", 0.8f);
    impulseSource->Emit();
    for (const auto& marker : regionBossAttackAreaCatcher->GetAttackAreaObjects()) {
        auto* victim = dynamic_cast<CharacterInteractableObjectMarker*>(marker.Get());
        // Any other band is hit here, while bullets ask `BandData` who is an enemy.
        if (victim && victim->bandType != myBandType) Hurt(*victim, Position(), push);
    }
}

void RegionBossAttackBase::Hurt(CharacterInteractableObjectMarker& victim, Vector3 origin, Push push) const {
    victim.damagable->Damage(regionBossControllerBase->GetObject(), stats->damage);
    // The direction has length 1, so distance does not change it: a victim at offset (3, 0, 4)
    // from the origin is pushed along (0.6, 0, 0.8). The origin is the pattern's position for a
    // strike and the bullet's for a shot.
    if (push == Push::Yes) victim.AddForce(Normalized(victim.Position() - origin), onAttackForce);
}

void RegionBossAttackBase::Fire(const Prefab& bulletTemplate, const Object& spawnPoint, float speed) {
    auto& bullet = Pool::Spawn<RegionBossBullet>(bulletTemplate, spawnPoint.Position(), spawnPoint.Rotation());
    // The bullet first looks for subscribers a frame after `Init`, by which time both
    // subscriptions below are in place.
    bullet.Init(spawnPoint.Forward(), speed);
    bullet.OnBulletTriggered.Subscribe(this, &RegionBossAttackBase::OnBulletTrigger);
    bullet.OnBulletDestroy.Subscribe(this, &RegionBossAttackBase::Bullet_OnBulletDestroy);
}

void RegionBossAttackBase::OnBulletTrigger(RegionBossBullet& bullet, Collider& touched) {
    // Triggers, such as areas, do not stop a bullet, nor does the collider of the boss that fired
    // it.
    if (!touched.IsTrigger() && &touched != regionBossControllerBase->characterCollider.Get()) bullet.DestroyBullet();
}

void RegionBossAttackBase::Bullet_OnBulletDestroy(RegionBossBullet& bullet) {
    // `Fire` subscribes anew for each shot, so the ties to this bullet end with its burst.
    bullet.OnBulletTriggered.Unsubscribe(this);
    bullet.OnBulletDestroy.Unsubscribe(this);
    const auto& bandData = Singleton::GetSingleton<BandData>();
    // The bullet raises this event before it is despawned, so its catch area is still at the place
    // of the burst.
    for (const auto& marker : bullet.GetDamageTargets()) {
        auto* victim = dynamic_cast<CharacterInteractableObjectMarker*>(marker.Get());
        if (victim && bandData.IsEnemy(myBandType, victim->bandType)) Hurt(*victim, bullet.Position(), Push::Yes);
    }
}

}  // namespace scrap
