/*
 * Runs a ride on a boat: boarding turns on the steering, seats the player and gives the camera to
 * the boat, and leaving undoes this. Two states are kept apart: IsMounted, which the dock already
 * clears when the hop ashore begins, and the player's place under the boat's object, which
 * ThrowOff goes by. Init must come first, as it registers the boat and sets up its steering.
 */
#include "transport/boat/BoatController.h"

#include "engine/physics/Collider.h"
#include "framework/hub/UIController.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "transport/boat/BoatMoveController.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr float boatSpeed = 5;
constexpr float reseatPeriod = 1;
constexpr float playerBoxShare = 0.8f;

}  // namespace

REGISTER_TYPE(BoatController);

void BoatController::Describe(Fields<BoatController>& fields) {
    FIELDS(boatType, triggerCollider, mountPosition, boatMoveController);
    INSPECT(IsMounted);
}

void BoatController::Init() {
    InitVehicle();
    Singleton::GetSingleton<BoatDataController>().RegisterBoat(boatType, *this);
    boatMoveController->Initialization(boatSpeed);
    boatMoveController->IsWork = false;
}

void BoatController::OnMountButtonClick() {
    uIController->InvokeOnHideBoatMountUI();
    // Set before Mount, because the reseating routine started there ends as soon as it finds the
    // flag false.
    IsMounted = true;
    Mount();
}

void BoatController::OnDismountButtonClick() {
    IsMounted = false;
    Dismount();
}

void BoatController::Mount() {
    // A called boat may still be growing, and the player would grow with it.
    GetObject().CompleteTweens();
    boatMoveController->IsWork = true;
    // The collider waits for the end of the seating, since its center is converted into the
    // player's own space from where he is at that moment.
    SeatPlayer(*mountPosition).OnComplete(this, &BoatController::AddColliderToPlayer);
    playerController->animationController->SetPlayerSpeed(0);

    cameraController->SetBoat(GetObject());
    LockCamera(CameraStates::BoatFollow);
    // A routine from the last ride may still be asleep for up to a second. If the player boards
    // again within that time, it would find IsMounted true and run beside the new one.
    reseatRoutine.Stop();
    reseatRoutine = StartRoutine(PlayerRotationControll());
    OnBoatUse()(true, this);
}

void BoatController::Dismount() {
    ReleasePlayer();
    boatMoveController->IsWork = false;
    ReleaseCamera();
    // There is no collider yet if the player leaves before the seating has ended.
    if (playerTriggerCollider) playerTriggerCollider->DestroyComponent();
    OnBoatUse()(false, this);
}

void BoatController::ThrowOff() {
    if (!IsPlayerAboard()) return;
    // Completing a hop ashore dismounts by itself.
    playerController->GetObject().CompleteTweens();
    if (IsPlayerAboard()) OnDismountButtonClick();
}

bool BoatController::IsPlayerAboard() const { return playerController->GetObject().IsUnder(GetObject()); }

void BoatController::AddColliderToPlayer() {
    Object& player = playerController->GetObject();
    const Vector3 center = triggerCollider->GetObject().TransformPoint(triggerCollider->Center());
    playerTriggerCollider = player.AddComponent<BoxCollider>();
    playerTriggerCollider->SetTrigger(true);
    // A side of 5 units becomes 4.
    playerTriggerCollider->SetSize(triggerCollider->Size() * playerBoxShare);
    playerTriggerCollider->SetCenter(player.InverseTransformPoint(center));
}

// Brings the player back to the seat's origin once per period, in case he has been shifted from it
// during the ride.
Routine BoatController::PlayerRotationControll() {
    while (IsMounted) {
        playerController->GetObject().TweenLocalPosition(Vector3(0), seatTime);
        playerController->GetObject().TweenLocalRotation(Vector3(0), seatTime);
        co_await Seconds(reseatPeriod);
    }
}

}  // namespace scrap
