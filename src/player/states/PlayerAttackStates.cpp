/*
 * Runs the player's melee and ranged fighting. Each state takes its first target from the state
 * data, brings out a weapon, subscribes to animation events and starts a routine that searches for
 * the nearest enemy frame by frame. The routine deals no damage: the events of the attack clip
 * call the handlers that strike or shoot at the current target. Once the target is no longer
 * usable, the routine marks the state ended. StateEnd drops the subscriptions, stops the routine
 * and hides the weapon.
 */
#include "player/states/PlayerAttackStates.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/modifiers/Modifiers.h"
#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/LookPointController.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "framework/registry/Coroutines.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/character/PlayerMoveController.h"
#include "player/health/Damagable.h"
#include "player/weapons/BulletBase.h"
#include "player/weapons/CharactersWeaponController.h"
#include "player/weapons/PlayerRangeVizualizer.h"

namespace scrap {

// All fighting

bool PlayerAttackState::IsTargetUsable() const { return target && target->IsCanInteractable(); }

// Aims the body at whichever look point of the target is closest to the animated object. Without a
// target the earlier look target stays in place.
void PlayerAttackState::FaceTarget() const {
    CharacterAnimationController& animation = *Machine().animatorController;
    if (target) animation.SetBodyLookTarget(&target->lookPointController->GetClossestPoint(animation.GetObject()));
}

// Hands target to the base's search for the nearest enemy, with FaceTarget as the callback that
// turns the body.
void PlayerAttackState::Retarget() {
    RecalculatNearestEnemy(target, {this, [this] { FaceTarget(); }});
}

float PlayerAttackState::DamageFactor() const { return Player().modifiers->data.attackDamage.Value(); }

// Derived states drop their own event subscriptions first and then call this.
void PlayerAttackState::StateEnd(const Action& OnEnded) {
    Coroutines::StopRoutine(attackStateRoutine);
    Weapons().HideAllWeapon();
    StateBase::StateEnd(OnEnded);
}

// Melee

void PlayerMelleeAttackState::AddCollaborators(StateData& newData) const {
    newData.AddSendData(Machine().animatorController);
    newData.AddSendData(Machine().playerWeaponController);
}

// The subscriptions made here must match those dropped in StateEnd. A handler left behind would
// still answer the clip's events after the state is over.
void PlayerMelleeAttackState::StartState() {
    target = data->Get<CharacterInteractableObjectMarker>();
    Weapons().TakeMelleeWeaponModel();
    AnimCatcher& catcher = Machine().animatorController->AnimCatcher();
    catcher.OnMelleeAttackStartEvent.Subscribe(this, &PlayerMelleeAttackState::AnimCatcher_OnAttackStart);
    catcher.OnMelleeAttackEvent.Subscribe(this, &PlayerMelleeAttackState::AnimCatcher_OnAttack);
    catcher.OnMelleeAttackEndEvent.Subscribe(this, &PlayerMelleeAttackState::AnimCatcher_OnAttackEnd);
    attackStateRoutine = Coroutines::StartRoutine(Attack());
}

void PlayerMelleeAttackState::StateEnd(const Action& OnEnded) {
    AnimCatcher& catcher = Machine().animatorController->AnimCatcher();
    catcher.OnMelleeAttackStartEvent.Unsubscribe(this);
    catcher.OnMelleeAttackEvent.Unsubscribe(this);
    catcher.OnMelleeAttackEndEvent.Unsubscribe(this);
    PlayerAttackState::StateEnd(OnEnded);
}

// Only keeps the target and the facing current; the blows come from the clip's events. Because
// Retarget keeps the old target when the zone is empty, the loop counts on that target becoming
// unusable to come to an end.
Routine PlayerMelleeAttackState::Attack() {
    FaceTarget();
    Machine().animatorController->SetAnimation(AnimationKeys::MelleeAttack);
    while (IsTargetUsable()) {
        co_await NextFrame();
        Retarget();
    }
    MarkStateEnded();
}

void PlayerMelleeAttackState::AnimCatcher_OnAttackStart() {
    // Clip events arrive in the animation's own time, so a model in the hand is not taken for
    // granted.
    if (const auto model = Weapons().CurWeaponModel) model->AttackStart();
    Audio::Play("sounds/swing");
}

void PlayerMelleeAttackState::AnimCatcher_OnAttackEnd() {
    if (const auto model = Weapons().CurWeaponModel) model->AttackEnd();
}

void PlayerMelleeAttackState::AnimCatcher_OnAttack() {
    // The target may have vanished since the swing began; the blow then brings no damage, sound or
    // vibration.
    if (!target) return;
    const MelleeWeaponStats& weapon = *Weapons().CurMelleeWeapon();
    // Points from the weapon holder to the target with length one: a target 3 units along x and 4
    // along z gives (0.6, 0, 0.8). An area attack pushes everyone it strikes in this same
    // direction.
    const Vector3 pushDirection = Normalized(target->Position() - Weapons().Position());
    if (weapon.IsAreaAttackWeapon()) {
        HitArea(weapon, pushDirection);
    } else {
        HitTarget(weapon, pushDirection);
    }
    Audio::Play("sounds/hit");
    Haptics::Pulse(HapticType::Light);
}

void PlayerMelleeAttackState::HitTarget(const MelleeWeaponStats& weapon, Vector3 pushDirection) const {
    // A kill can choose a new state, and with it a new target, before the damage returns.
    const CharacterInteractableObjectMarker& struck = *target;
    // With a weapon damage of 10 and a factor of 1.5 the blow deals 15.
    struck.damagable->Damage(Weapons().GetObject(), weapon.WeaponDamage() * DamageFactor());
    struck.AddForce(pushDirection, weapon.WeaponOnAttackForce());
}

// The sphere is centred on the target, not on the player, so a radius of 2 also catches enemies
// standing up to 2 units behind the target.
void PlayerMelleeAttackState::HitArea(const MelleeWeaponStats& weapon, Vector3 pushDirection) const {
    for (const auto& collider : Physics::OverlapSphere(target->Position(), weapon.AreaAttackRadius())) {
        const auto* struck = collider->GetComponent<CharacterInteractableObjectMarker>();
        // The sphere takes in scenery, neutral characters and the player's own side as well; they
        // are passed over.
        if (!struck || struck->bandType == BandType::Neutral || struck->bandType == Player().bandType) continue;
        const bool isDead = struck->damagable->Damage(Weapons().GetObject(), weapon.WeaponDamage());
        // Damage tells whether the blow killed, and the dead are not pushed.
        if (!isDead) struck->AddForce(pushDirection, weapon.WeaponOnAttackForce());
    }
}

// Ranged

StateBase& PlayerRangeAttackState::CheckStateCanStart() {
    // Each refusal goes to CheckNextState, so that another state can be tried. The selected weapon
    // has to be a ranged one of level 1 or higher, there must be ammunition, and the player must
    // stand still; only then does the base's own check decide.
    const auto selected = Weapons().CurSelectedWeaponStats.As<RangeWeaponStats>();
    if (!selected || selected->WeaponLevel() < 1) return CheckNextState();
    if (!HasAmmunition(*Weapons().CurRangeWeapon())) {
        // Of the refusals here, the lack of ammunition is the one the player gets to see.
        Player().playerRangeVizualizer->ShowBoArrowParticle();
        return CheckNextState();
    }
    return Machine().playerMoveController->IsMove ? CheckNextState() : StateBase::CheckStateCanStart();
}

bool PlayerRangeAttackState::HasAmmunition(const RangeWeaponStats& gun) const {
    // Asks for a full shot's worth: a gun that uses 3 bullets per shot asks for 3, not for 1.
    return Player().inventoryDataHolder->HasResource(gun.BulletType(), gun.UseBulletPerShoot());
}

void PlayerRangeAttackState::StartState() {
    target = data->Get<CharacterInteractableObjectMarker>();
    // The cast gives null if the model is of another class, which is why the handlers test it
    // before use.
    rangeWeaponModel = dynamic_cast<RangeWeaponModel*>(&Weapons().TakeRangeWeaponModel());
    AnimCatcher& catcher = Machine().animatorController->AnimCatcher();
    catcher.OnRangeAttackStartEvent.Subscribe(this, &PlayerRangeAttackState::AnimCatcher_OnAttackStart);
    catcher.OnRangeAttackEvent.Subscribe(this, &PlayerRangeAttackState::AnimCatcher_OnAttack);
    attackStateRoutine = Coroutines::StartRoutine(Attack());
}

void PlayerRangeAttackState::StateEnd(const Action& OnEnded) {
    AnimCatcher& catcher = Machine().animatorController->AnimCatcher();
    catcher.OnRangeAttackStartEvent.Unsubscribe(this);
    catcher.OnRangeAttackEvent.Unsubscribe(this);
    PlayerAttackState::StateEnd(OnEnded);
    // Attack clears this too, but a state that is cut short never gets to the end of its routine.
    Player().playerRangeVizualizer->ClearTarget();
}

Routine PlayerRangeAttackState::Attack() {
    constexpr float crossFade = 0.001f;
    const Ref<RangeWeaponStats> gun = Weapons().CurRangeWeapon();
    const Ref<PlayerRangeVizualizer> visualizer = Player().playerRangeVizualizer;
    FaceTarget();
    Machine().animatorController->SetAnimation(AnimationKeys::RangeAttack, crossFade);
    while (IsTargetUsable()) {
        // Running dry stops the routine without marking the state ended, so the clip's events
        // still reach the handlers.
        if (!HasAmmunition(*gun)) {
            visualizer->ShowBoArrowParticle();
            co_return;
        }
        co_await NextFrame();
        Retarget();
        if (target) visualizer->SetTarget(target->GetObject());
    }
    MarkStateEnded();
    visualizer->ClearTarget();
}

void PlayerRangeAttackState::AnimCatcher_OnAttackStart() {
    if (rangeWeaponModel) rangeWeaponModel->SetAnimation(RangeWeaponAnimationKeys::AttackStart);
}

void PlayerRangeAttackState::AnimCatcher_OnAttack() {
    // Ammunition that comes in just after the last shot keeps the state going without its routine.
    Retarget();
    if (rangeWeaponModel) rangeWeaponModel->SetAnimation(RangeWeaponAnimationKeys::OnAttack);
    Shoot();
}

void PlayerRangeAttackState::Shoot() {
    RangeWeaponStats& gun = *Weapons().CurRangeWeapon();
    // The event of the clip comes independently of the routine's checks, so target, model and
    // ammunition are tested again at the moment of the shot.
    if (!target || !rangeWeaponModel || !HasAmmunition(gun)) return;
    const Object& muzzle = rangeWeaponModel->BulletSpawnPoint();
    auto& bullet = gun.Bullet().Take(muzzle.Position(), muzzle.Rotation()).RequireComponent<BulletBase>();
    bullet.Init(Player().bandType, gun.WeaponDamage() * DamageFactor(), target->GetObject(), Axis::up);
    // Ammunition is paid for after the bullet is launched; the early return above costs nothing.
    Player().inventoryDataHolder->RemoveResource(gun.BulletType(), gun.UseBulletPerShoot());
}

}  // namespace scrap
