/*
 * Runs an enemy's melee and ranged attacks. StartState fetches the target, draws the weapon,
 * subscribes to the animation clip and starts Attack, a routine that turns the enemy to his target
 * each frame for as long as KeepEnemy agrees. The clip's events decide when a blow lands or a shot
 * leaves. Routine and handlers share the target, so the handlers that do harm test it again.
 */
#include "characters/states/EnemyAttackStates.h"

#include "characters/ai/AICharacterController.h"
#include "player/body/AnimCatcher.h"
#include "player/body/CharacterAnimationController.h"
#include "player/health/Damagable.h"
#include "player/weapons/BulletBase.h"
#include "player/weapons/CharactersWeaponController.h"
#include "player/weapons/WeaponModel.h"
#include "player/weapons/WeaponStats.h"

namespace scrap {

namespace {

constexpr float aimFadeTime = 0.001f;

}  // namespace

// The weapons are taken before the base class is asked, because its answer depends on their reach.
// Merely asking therefore changes what the enemy carries, even if the state doesn't start.
StateBase& EnemyAttackState::CheckStateCanStart() {
    Weapons().TakeAllWeapon();
    return StateBase::CheckStateCanStart();
}

TypeList EnemyMelleeAttackState::GetStateNeedInDataTypes() const {
    return TypesOf<CharacterInteractableObjectMarker, CharactersWeaponController, CharacterAnimationController>();
}

void EnemyMelleeAttackState::StartState() {
    using Self = EnemyMelleeAttackState;
    target = data->Get<CharacterInteractableObjectMarker>();
    Weapons().TakeMelleeWeaponModel();
    AnimCatcher& clip = Animation().AnimCatcher();
    ListenTo(clip.OnMelleeAttackStartEvent, {this, &Self::AnimCatcher_OnMelleeAttackStartEvent});
    ListenTo(clip.OnMelleeAttackEvent, {this, &Self::AnimCatcher_OnMelleeAttackEvent});
    ListenTo(clip.OnMelleeAttackEndEvent, {this, &Self::AnimCatcher_OnMelleeAttackEndEvent});
    Run(Attack());
}

Routine EnemyMelleeAttackState::Attack() {
    Animation().SetAnimation(AnimationKeys::MelleeAttack);
    while (KeepEnemy(target)) {
        SetLookBody(*target);
        co_await NextFrame();
    }
}

void EnemyMelleeAttackState::AnimCatcher_OnMelleeAttackStartEvent() { Weapons().CurWeaponModel->AttackStart(); }

void EnemyMelleeAttackState::AnimCatcher_OnMelleeAttackEvent() {
    // The target may have become invalid since the swing began, and then the blow hits nobody.
    if (IsValidTarget(target))
        target->damagable->Damage(Weapons().GetObject(), Weapons().CurMelleeWeapon()->WeaponDamage());
}

void EnemyMelleeAttackState::AnimCatcher_OnMelleeAttackEndEvent() { Weapons().CurWeaponModel->AttackEnd(); }

void EnemyRangeAttackState::StartState() {
    using Self = EnemyRangeAttackState;
    target = data->Get<CharacterInteractableObjectMarker>();
    rangeWeaponModel = dynamic_cast<RangeWeaponModel*>(&Weapons().TakeRangeWeaponModel());
    AnimCatcher& clip = Animation().AnimCatcher();
    ListenTo(clip.OnRangeAttackStartEvent, {this, &Self::AnimCatcher_OnRangeAttackStartEvent});
    ListenTo(clip.OnRangeAttackEvent, {this, &Self::AnimCatcher_OnRangeAttackEvent});
    Run(Attack());
}

// Puts the weapons away before the base class gets OnEnded.
void EnemyRangeAttackState::StateEnd(const Action& OnEnded) {
    Weapons().HideAllWeapon();
    EnemyState::StateEnd(OnEnded);
}

Routine EnemyRangeAttackState::Attack() {
    Animation().SetAnimation(AnimationKeys::RangeAttack, aimFadeTime);
    while (KeepEnemy(target)) {
        SetLookBody(*target);
        co_await NextFrame();
        // Chosen anew after each frame, so the aim and the next shot go to whoever is nearest by
        // then.
        RecalculatNearestEnemy(target);
    }
}

void EnemyRangeAttackState::AnimCatcher_OnRangeAttackStartEvent() {
    rangeWeaponModel->SetAnimation(RangeWeaponAnimationKeys::AttackStart);
}

void EnemyRangeAttackState::AnimCatcher_OnRangeAttackEvent() {
    if (!IsValidTarget(target)) return;
    rangeWeaponModel->SetAnimation(RangeWeaponAnimationKeys::OnAttack);
    Shoot();
}

// Relies on its caller having checked the target. The bullet starts at the muzzle of the model in
// hand, but its damage comes from the weapon's stats.
void EnemyRangeAttackState::Shoot() {
    RangeWeaponStats& gun = *Weapons().CurRangeWeapon();
    const Object& muzzle = rangeWeaponModel->BulletSpawnPoint();
    auto& bullet = gun.Bullet().Take(muzzle.Position(), muzzle.Rotation()).RequireComponent<BulletBase>();
    bullet.Init(Body().Band(), gun.WeaponDamage(), target->GetObject(), Axis::up);
}

}  // namespace scrap
