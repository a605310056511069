/*
 * Lets the player push a cart and carry one heavy item in it. The mount zone raises a prompt that
 * leads to Mount, which hands movement, animation and camera over to the cart, and Dismount gives
 * them back. While isMounted holds, a routine offers the dismount prompt whenever the cart stands
 * still. Speed reports drive the pushing animation and the rumble of the wheels. Init must run
 * first, as it connects the zone and the player's events and sets up the movement.
 */
#include "transport/cart/CartController.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/LookPointController.h"
#include "economy/zones/ObjectTags.h"
#include "engine/audio/Audio.h"
#include "engine/physics/CapsuleMover.h"
#include "framework/hub/UIController.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/character/PlayerMoveController.h"
#include "player/health/Damagable.h"
#include "player/level/PlayerLevelController.h"
#include "transport/cart/CartMoveController.h"
#include "transport/cart/SomeHeavyItem.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr float pushFade = 0.2f;
/// The wheels start to rumble above the first speed and fall silent under the second, so that a cart at walking
/// pace does not stutter.
constexpr float rumbleFrom = 0.5f;
constexpr float rumbleUntil = 0.25f;
constexpr const char* rumble = "sounds/rumble";
constexpr float mountAreaScaleTime = 0.5f;

}  // namespace

REGISTER_TYPE(CartController);

void CartController::Describe(Fields<CartController>& fields) {
    FIELDS(speed, cartAnimationKey, playerPosition, itemInCartPositon, uiPosition, mountInteractableArea,
           lookPointController, cartMoveController, objectWeightHelper);
    INSPECT(itemInCart, isMounted);
}

void CartController::Init() {
    InitVehicle();
    playerController->playerLevelController->OnLevelUp.Subscribe(this,
                                                                 &CartController::PlayerLevelController_OnLevelUp);
    playerController->playerDamagable->OnDamage.Subscribe(this, &CartController::PlayerDamagable_OnDamage);
    mountInteractableArea->OnObjectAdd.Subscribe(this, &CartController::MountInteractableArea_OnObjectAdd);
    mountInteractableArea->OnObjectRemove.Subscribe(this, &CartController::MountInteractableArea_OnObjectRemove);
    cartMoveController->Initialization(*this, speed);
    cartMoveController->IsWork = false;
}

// The mount zone

void CartController::MountInteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) MountAreaEnter();
}

void CartController::MountInteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) MountAreaExit();
}

void CartController::MountAreaEnter() {
    uIController->InvokeOnShowCartMountUI(uiPosition, {this, &CartController::Mount});
}

void CartController::MountAreaExit() {
    // While the cart is being pushed there is nothing to hide, as Mount has already removed the
    // prompt.
    if (!isMounted) uIController->InvokeOnHideCartMountUI();
}

void CartController::ControllMountArea(bool value) {
    mountInteractableArea->isWork = value;
    Object& area = mountInteractableArea->GetObject();
    // Mounting and dismounting in quick succession would otherwise leave two tweens fighting over
    // the scale.
    area.KillTweens();
    area.TweenScale(value ? 1.0f : 0.0f, mountAreaScaleTime).SetEase(Ease::OutBack);
}

// Pushing

void CartController::Mount() {
    if (isMounted) return;
    playerController->ControllAreas(false);
    // UpdatePlayerSpeed sets the animation speed from the cart while it is pushed, so the player's
    // own movement must not set it too.
    playerController->playerMoveController->IsControllAnimationSpeed = false;
    cartMoveController->IsWork = true;
    PlayPushAnimation();
    SeatPlayer(*playerPosition);
    // Placed after the seating, so that the player's capsule is on while he pushes.
    playerController->characterController->SetEnabled(true);

    // Must be true before the prompt routine starts below, since that routine ends on the first
    // false it sees.
    isMounted = true;
    ControllMountArea(false);
    uIController->InvokeOnHideCartMountUI();
    cameraController->SetCart(GetObject());
    LockCamera(CameraStates::CartFollow);
    StartRoutine(CheckToShowDismountUI());
}

void CartController::PlayPushAnimation() {
    CharacterAnimationController& animation = *playerController->animationController;
    animation.SetLayerWeight(0, 1);
    animation.SetLayerWeight(1, 1);
    animation.SetLayerWeight(2, 0);
    animation.animator->CrossFade(cartAnimationKey, pushFade);
    // Mount calls this before it seats the player, so the closest point is measured from where he
    // stood when he took the cart.
    animation.bodyLookTarget = lookPointController->GetClossestPoint(playerController->GetObject());
}

// Undoes Mount. The guard makes a repeated call harmless, which ThrowOff relies on when nobody is
// pushing.
void CartController::Dismount() {
    if (!isMounted) return;
    // The seat tween is local: completed after he has left the cart, it would send him to the world's origin.
    playerController->GetObject().CompleteTweens();
    ReleasePlayer();
    playerController->playerMoveController->IsControllAnimationSpeed = true;
    cartMoveController->IsWork = false;
    playerController->animationController->bodyLookTarget = nullptr;
    playerController->animationController->SetAnimation(AnimationKeys::Run);

    isMounted = false;
    ControllMountArea(true);
    // The prompt routine just ends once isMounted is false and does not hide its prompt, so that
    // is done here.
    uIController->InvokeOnHideCartDismountUI();
    ReleaseCamera();
    playerController->ControllAreas(true);
    playerController->UpdateAreas();
}

void CartController::ThrowOff() {
    Dismount();
    // Comes after Dismount, when isMounted is false, so that a mount prompt still on screen is
    // really hidden.
    MountAreaExit();
}

// Calls the UI only on a change: a cart at rest shows the prompt in the first frame, the frame in
// which it starts to move hides it, and frames in between do nothing.
Routine CartController::CheckToShowDismountUI() {
    bool isShown = false;
    while (isMounted) {
        if (cartMoveController->IsMove && isShown) {
            uIController->InvokeOnHideCartDismountUI();
        } else if (!cartMoveController->IsMove && !isShown) {
            uIController->InvokeOnShowCartDismountUI(uiPosition, {this, &CartController::Dismount});
        }
        isShown = !cartMoveController->IsMove;
        co_await NextFrame();
    }
}

void CartController::UpdatePlayerSpeed(float curSpeed) {
    // Gives the animation a share of the top speed: half of it yields 0.5.
    if (isMounted) playerController->animationController->SetPlayerSpeed(InverseLerp(0, speed, curSpeed));
    // Between the two limits the sound stays as it is: at 0.4 a silent cart remains silent and a
    // rumbling one goes on.
    const bool isRumbling = Audio::IsPlaying(rumble);
    if (!isRumbling && curSpeed > rumbleFrom) {
        Audio::Play(rumble);
    } else if (isRumbling && curSpeed < rumbleUntil) {
        Audio::Stop(rumble);
    }
}

void CartController::OnDisable() {
    // A disabled cart may get no further speed report that would silence the wheels.
    if (Audio::IsPlaying(rumble)) Audio::Stop(rumble);
}

// Cargo

bool CartController::MoveItemToCart(SomeHeavyItem& someHeavyItem) {
    // The cart holds one item. On false, neither the cart nor the new item has been changed.
    if (itemInCart) return false;
    itemInCart = someHeavyItem;
    // RemoveItemFromCard takes off what Weight returns then, so an item's weight must not change
    // while it lies in the cart. With 30 and an item of 10, the total goes to 40 and back to 30.
    objectWeightHelper->weight += someHeavyItem.Weight();
    someHeavyItem.AttachTo(*itemInCartPositon);
    someHeavyItem.JumpIntoSlot();
    return true;
}

void CartController::RemoveItemFromCard() {
    // An empty cart is allowed. The item is only forgotten here and its weight taken off, so
    // moving it elsewhere is up to the caller.
    if (itemInCart) objectWeightHelper->weight -= itemInCart->Weight();
    itemInCart = nullptr;
}

}  // namespace scrap
