/*
 * Drives the effects that show the gun's reach, its target and missing ammunition. The ring and
 * the ripple react to OnTakeWeapon, while a routine copies the target's position to the enemy
 * marker every frame. Those three are shown and hidden by their scale; the no-arrow effect is
 * taken from a pool and goes back when its duration is over.
 */
#include "player/weapons/PlayerRangeVizualizer.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "framework/registry/Coroutines.h"
#include "player/character/PlayerController.h"
#include "player/weapons/CharactersWeaponController.h"

namespace scrap {
namespace {

constexpr float scaleTime = 0.5f;
constexpr float noArrowHeight = 4.5f;

/// The effect's object, with its tweens stopped.
Object& Settled(const Ref<ParticleSystem>& effect) {
    // A tween left from an earlier show or hide would keep writing its own scale over the new one.
    effect->GetObject().KillTweens();
    return effect->GetObject();
}

}  // namespace

REGISTER_TYPE(PlayerRangeVizualizer);

void PlayerRangeVizualizer::Describe(Fields<PlayerRangeVizualizer>& fields) {
    FIELDS(borderZoneParticle, zoneRippleParticle, enemyZone, noArrowParticle);
    INSPECT(enemyZonetarget, curNowArrowParticle);
}

void PlayerRangeVizualizer::Start() {
    // As a child of the player, the marker would be carried along by the player's movement.
    enemyZone->GetObject().SetParent(nullptr);
    for (const auto& effect : {borderZoneParticle, zoneRippleParticle, enemyZone}) effect->GetObject().SetLocalScale(0);
    playerController = Singleton::GetSingleton<PlayerController>();
    playerController->playerWeaponController->OnTakeWeapon.Subscribe(this, &PlayerRangeVizualizer::CheckToShowZone);
}

void PlayerRangeVizualizer::CheckToShowZone() {
    if (playerController->playerWeaponController->CurSelectedWeaponStats.As<RangeWeaponStats>()) {
        ShowZone();
    } else {
        HideZone();
    }
}

void PlayerRangeVizualizer::ShowZone() {
    const RangeWeaponStats& gun = *playerController->playerWeaponController->CurRangeWeapon();
    // At level 0 or below the ring and the ripple are left as they are, not hidden.
    if (gun.WeaponLevel() <= 0) return;
    Settled(borderZoneParticle).TweenScale(gun.WeaponAttackRange(), scaleTime).SetEase(Ease::OutBack);
    // A range of 6 is a scale of 6, and so a radius of 6. The ripple takes its size at once,
    // before it plays, while the ring grows into it.
    Settled(zoneRippleParticle).SetLocalScale(gun.WeaponAttackRange());
    zoneRippleParticle->Play();
}

void PlayerRangeVizualizer::HideZone() {
    for (const auto& effect : {borderZoneParticle, zoneRippleParticle}) {
        Settled(effect).TweenScale(0, scaleTime).SetEase(Ease::InBack);
    }
}

void PlayerRangeVizualizer::SetTarget(Object& target) {
    // Repeated calls with the same target must not restart the routine and its growing tween.
    if (enemyZonetarget.Get() == &target) return;
    enemyZonetarget = target;
    // Without this, each change of target would leave one more routine running.
    Coroutines::StopRoutine(moveEnemyZoneRoutine);
    moveEnemyZoneRoutine = Coroutines::StartRoutine(MoveEnemyZone());
}

Routine PlayerRangeVizualizer::MoveEnemyZone() {
    enemyZone->GetObject().TweenScale(1, scaleTime).SetEase(Ease::OutBack);
    // The loop ends by itself when the target is gone, but hiding the marker is left to
    // ClearTarget.
    while (enemyZonetarget) {
        enemyZone->GetObject().SetPosition(enemyZonetarget->Position());
        co_await NextFrame();
    }
}

void PlayerRangeVizualizer::ClearTarget() {
    Coroutines::StopRoutine(moveEnemyZoneRoutine);
    // The marker may still be growing, and that tween would bring it back after the scale is set
    // to 0.
    Settled(enemyZone).SetLocalScale(0);
    enemyZonetarget = nullptr;
}

void PlayerRangeVizualizer::ShowBoArrowParticle() {
    if (curNowArrowParticle) return;
    const Vector3 overhead = Position() + Axis::up * noArrowHeight;
    curNowArrowParticle = Pool::Spawn<ParticleSystem>(noArrowParticle, overhead, noRotation, &GetObject());
    CallAfter(curNowArrowParticle->Duration(), &PlayerRangeVizualizer::ReturnNoArrowParticle);
}

void PlayerRangeVizualizer::ReturnNoArrowParticle() {
    // Emptying the reference is what lets ShowBoArrowParticle show the next effect.
    Pool::Despawn(std::exchange(curNowArrowParticle, nullptr)->GetObject());
}

}  // namespace scrap
