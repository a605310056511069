/*
 * Gives a taxi stop its seat, its car and its entry with the path controller. An arrival runs from
 * `MoveToPoint`, which sets the car back and teleports the player, through the drive in to
 * `EndArrival`, which closes the ride and calls `OnArrived`. Departures are left to the derived
 * classes, which build them from `WaitToMove` and `DriveOff`.
 */
#include "transport/taxi/TaxiDestanationPointBase.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "player/character/PlayerController.h"
#include "transport/taxi/TaxiModelController.h"
#include "transport/taxi/TaxiMovePathController.h"

namespace scrap {
namespace {

constexpr float driveDistance = 10;
constexpr float driveTime = 3;

}  // namespace

void TaxiDestanationPointBase::Describe(Fields<TaxiDestanationPointBase>& fields) {
    fields.Base<DropInPart>();
    FIELDS(destanationPointTaxiType, destanationPointIndex, playerSpawnPoint, interactableArea, sitDelay,
           isLoadNewLocation, loadLocationKey, taxiModelController);
}

void TaxiDestanationPointBase::Init() {
    taxiModelStartPosition = Car().Position();
    taxiPathHolder = Singleton::GetSingleton<TaxiMovePathController>();
    playerController = Singleton::GetSingleton<PlayerController>();
    interactableArea->OnObjectAdd.Subscribe(this, &TaxiDestanationPointBase::InteractableArea_OnObjectAdd);
    interactableArea->OnObjectRemove.Subscribe(this, &TaxiDestanationPointBase::InteractableArea_OnObjectRemove);
    // Registered last: from here on the path controller can reach this stop, and an arrival needs
    // the car's start position and the references set above.
    taxiPathHolder->AddTaxiPoint(destanationPointTaxiType, destanationPointIndex, *this);
}

void TaxiDestanationPointBase::InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    // A teleport during a ride switches the player's collider on again, perhaps right on a seat.
    if (IsPlayer(marker) && taxiPathHolder->CanBeginRide()) OnSeatEnter();
}

void TaxiDestanationPointBase::InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    // Unlike entering, leaving isn't filtered by a ride in progress, so a running countdown or
    // payment is stopped in any case.
    if (IsPlayer(marker)) OnSeatLeave();
}

RoutineHandle TaxiDestanationPointBase::WaitToMove(float waitTime, Action OnWaitEndCallback) {
    // There is one countdown per stop; a new one replaces the old, whose callback then isn't
    // called.
    waitToMoveRoutine.Stop();
    waitToMoveRoutine = StartRoutine(WaitAndCall(waitTime, std::move(OnWaitEndCallback)));
    return waitToMoveRoutine;
}

Routine TaxiDestanationPointBase::WaitAndCall(float waitTime, Action callback) {
    co_await Seconds(waitTime);
    callback();
}

Object& TaxiDestanationPointBase::Car() const { return taxiModelController->GetObject(); }

Tween TaxiDestanationPointBase::DriveOff() {
    Car().KillTweens();
    // Measured from where the car is now, along the stop's own forward axis: a car at 0 on that
    // axis ends at 10 after 3 s.
    return Car().TweenPosition(Car().Position() + GetObject().Forward() * driveDistance, driveTime);
}

void TaxiDestanationPointBase::MoveToPoint() {
    Car().KillTweens();
    interactableArea->isWork = false;
    Car().SetPosition(Car().Position() - GetObject().Forward() * driveDistance);
    playerController->TeleportPlayer(playerSpawnPoint->Position());
    // The target is the remembered position and not an offset, so the car ends up on its exact
    // spot.
    Car().TweenPosition(taxiModelStartPosition, driveTime).OnComplete(this, &TaxiDestanationPointBase::EndArrival);
}

void TaxiDestanationPointBase::EndArrival() {
    // This comes before the seat is switched on, because the seat turns the player away for as
    // long as no new ride can begin.
    taxiPathHolder->EndRide();
    OnMovedToPoint(destanationPointTaxiType, destanationPointIndex);
    interactableArea->isWork = true;
    // Called last, so that an override can still change what was set here, as a breakdown does
    // when it switches the seat off again.
    OnArrived();
}

void TaxiDestanationPointBase::CancelRide() {
    // Killed rather than completed, since completing the drive in would run `EndArrival` for a
    // cancelled ride. The path controller isn't told anything here.
    Car().KillTweens();
    Car().SetPosition(taxiModelStartPosition);
    interactableArea->isWork = true;
}

}  // namespace scrap
