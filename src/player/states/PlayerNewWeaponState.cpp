/*
 * Presents a new weapon to the camera. Present takes control away, turns the player, puts the
 * weapon in the hand with an effect around it, holds the pose for a few seconds and then returns
 * everything to normal play. The state has to be made available from outside, and Present
 * withdraws that again at the end. If the showing does not get that far, StateEnd returns the
 * player to play in its place.
 */
#include "player/states/PlayerNewWeaponState.h"

#include "engine/render/MeshRenderer.h"
#include "framework/registry/Coroutines.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/character/PlayerMoveController.h"
#include "player/weapons/CharactersWeaponController.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr float turnTime = 1;
constexpr float presentationTime = 3;
constexpr float effectShrinkTime = 0.1f;

// Centre of a box around the weapon's own position and the mesh found in its children. With the
// weapon at x = 0 and a mesh reaching from 1 to 3, the middle is at 1.5, not at 2.
Vector3 MiddleOf(const Object& weapon) {
    Bounds bounds;
    bounds.Add(weapon.Position());
    if (const auto* mesh = weapon.GetComponentInChildren<MeshRenderer>()) bounds.Add(mesh->WorldBounds());
    return bounds.Center();
}

}  // namespace

TypeList PlayerNewWeaponState::GetStateNeedInDataTypes() const {
    return TypesOf<CharacterAnimationController, PlayerController, CharactersWeaponController, PlayerMoveController>();
}

void PlayerNewWeaponState::AddCollaborators(StateData& newData) const {
    newData.AddSendData(Machine().animatorController);
    newData.AddSendData(Machine().playerWeaponController);
    newData.AddSendData(Machine().playerController);
    newData.AddSendData(Machine().playerMoveController);
}

// Availability alone decides. The base's check is bypassed, so it does not matter what the area
// holds.
StateBase& PlayerNewWeaponState::CheckStateCanStart() { return IsStateAvailable() ? *this : CheckNextState(); }

void PlayerNewWeaponState::StartState() {
    // A look target left from fighting or gathering would compete with the turn to the camera.
    Machine().animatorController->SetBodyLookTarget(nullptr);
    // The same state object serves every showing, so the flag must not carry over from the last
    // one.
    isPresented = false;
    stateRoutine = Coroutines::StartRoutine(Present());
}

Routine PlayerNewWeaponState::Present() {
    Player().PlayerAIControll(false);
    Player().TurnToCamera(turnTime);
    const Ref<WeaponModelBase> weapon = TakeWeaponModel();
    // An effect that still exists is used again rather than joined by a second one.
    if (!newWeaponVfx) newWeaponVfx = Player().newMelleeWeaponParticle.Instantiate(weapon->Position());
    // A routine of its own, because it must follow the weapon while this one sleeps through the
    // presentation.
    const RoutineHandle effectRoutine = Coroutines::StartRoutine(KeepEffectOn(weapon));
    Singleton::GetSingleton<CameraController>().SetState(CameraStates::NewWeapon);
    co_await NextFrame();

    Machine().animatorController->SetAnimation(AnimationKeys::NewWeapon);
    co_await Seconds(presentationTime);

    // Giving control back ends this state and stops this routine, which still runs to its end.
    Player().PlayerAIControll(true);
    ReturnToPlay();
    // From now on CheckStateCanStart passes to the next state, until the availability is set
    // again.
    SetStateAvailable(false);
    isPresented = true;
    MarkStateEnded();
    // The follower stops before ShrinkEffect gives the effect up.
    effectRoutine.Stop();
    ShrinkEffect();
}

WeaponModelBase& PlayerNewWeaponState::TakeWeaponModel() const {
    CharactersWeaponController& weapons = *Machine().playerWeaponController;
    return weapons.IsMelleeWeaponUpgradeAnimation() ? weapons.TakeMelleeWeaponModel() : weapons.TakeRangeWeaponModel();
}

Routine PlayerNewWeaponState::KeepEffectOn(Ref<WeaponModelBase> weapon) {
    // Ends by itself as soon as the weapon model or the effect is gone.
    while (weapon && newWeaponVfx) {
        newWeaponVfx->SetPosition(MiddleOf(weapon->GetObject()));
        co_await NextFrame();
    }
}

void PlayerNewWeaponState::ShrinkEffect() {
    // Needs an existing effect. The member is emptied at once, so a new showing can create its own
    // effect while this one is still shrinking; it destroys itself when the tween completes.
    Object& effect = *std::exchange(newWeaponVfx, nullptr);
    effect.TweenScale(0, effectShrinkTime).SetEase(Ease::Linear).OnComplete(&effect, &Object::Destroy);
}

void PlayerNewWeaponState::ReturnToPlay() const {
    Machine().playerWeaponController->HideAllWeapon();
    Machine().playerMoveController->IsWork = true;
    Singleton::GetSingleton<CameraController>().SetState(CameraStates::PlayerFollow);
}

void PlayerNewWeaponState::StateEnd(const Action& OnEnded) {
    Coroutines::StopRoutine(stateRoutine);
    // The base's flag stays set after the first showing, so a later one that is cut short asks its own.
    if (!isPresented) ReturnToPlay();
    StateBase::StateEnd(OnEnded);
}

}  // namespace scrap
