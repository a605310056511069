/*
 * Swaps a taxi's whole car for its broken one and swings its door between two rotations read once
 * at creation.
 */
#include "transport/taxi/TaxiModelController.h"

namespace scrap {
namespace {

constexpr float doorTime = 0.5f;

}  // namespace

REGISTER_TYPE(TaxiModelController);

void TaxiModelController::Describe(Fields<TaxiModelController>& fields) {
    FIELDS(fullCar, brokenCar, door, doorOpenTarget);
    ACTIONS(OpenDoor, CloseDoor);
}

void TaxiModelController::OnCreate() {
    doorClosedTargetRotation = door->EulerAngles();
    doorOpenTargetRotation = doorOpenTarget->EulerAngles();
}

void TaxiModelController::ShowCar(bool isBroken) {
    fullCar->SetActive(!isBroken);
    brokenCar->SetActive(isBroken);
}

void TaxiModelController::SwingDoor(Vector3 rotation, Ease ease) {
    // Drops a swing still under way, so that an opening and a closing do not pull at the door
    // together.
    door->KillTweens();
    door->TweenRotation(rotation, doorTime).SetEase(ease);
}

}  // namespace scrap
