/*
 * Handles both ends of a ride at a stop with a driver. Sitting down starts a countdown, which
 * leaving the seat stops; when it runs out, `MoveFromPoint` begins the ride and sends the car off,
 * and `HandRideOn` passes the ride on shortly after. For an incoming ride the driver and his zone
 * are switched off during the drive and back on at arrival.
 */
#include "transport/taxi/DriverTaxiStop.h"

#include "characters/people/TaxiDriverController.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "player/character/PlayerController.h"
#include "transport/taxi/TaxiMovePathController.h"

namespace scrap {
namespace {

/// How much of the drive-off is seen before the ride goes on elsewhere.
constexpr float handOverDelay = 1;

}  // namespace

void DriverTaxiStop::Describe(Fields<DriverTaxiStop>& fields) {
    fields.Base<TaxiDestanationPointBase>();
    FIELDS(taxiDriverController, taxiDriverInteractableArea);
}

void DriverTaxiStop::Init() {
    InteractableAreaHelper& zone = *taxiDriverInteractableArea;
    zone.OnObjectAdd.Subscribe(this, &DriverTaxiStop::TaxiDriverInteractableArea_OnObjectAdd);
    zone.OnObjectRemove.Subscribe(this, &DriverTaxiStop::TaxiDriverInteractableArea_OnObjectRemove);
    // The base registers this stop with the path controller, so the driver's zone is wired up
    // before that.
    TaxiDestanationPointBase::Init();
}

void DriverTaxiStop::TaxiDriverInteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) taxiDriverController->OnPlayerEnterInLookAreaInvoke();
}

void DriverTaxiStop::TaxiDriverInteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) taxiDriverController->OnPlayerExitFromLookAreaInvoke();
}

void DriverTaxiStop::OnSeatEnter() {
    DepartAfterSitDelay();
    taxiDriverController->OnPlayerEnterInDriveAreaInvoke();
}

void DriverTaxiStop::MoveFromPoint() {
    // The seat made this check when the player sat down, but the countdown has passed since. If a
    // ride can't begin now, this departure is dropped without a retry.
    if (!taxiPathHolder->CanBeginRide()) return;
    taxiDriverController->OnMoveStartInvoke();
    taxiPathHolder->BeginRide(*this);
    taxiDriverController->VisualControll(false);
    DriveOff();
    // The car drives for 3 s, so after this 1 s it is still moving when the ride goes on. The
    // handle is kept for `CancelRide`.
    pendingHandOver = CallAfter(handOverDelay, &DriverTaxiStop::HandRideOn);
}

void DriverTaxiStop::HandRideOn() {
    // The type and index passed on are those of this stop, the one being left; where the ride
    // leads isn't decided here.
    OnMoveFromPoint(destanationPointTaxiType, destanationPointIndex);
    if (isLoadNewLocation) OnNewLocationLoad(loadLocationKey);
    taxiPathHolder->MoveToPoint(destanationPointTaxiType, destanationPointIndex);
    // The seat comes back on in `EndArrival` or `CancelRide`.
    interactableArea->isWork = false;
}

void DriverTaxiStop::MoveToPoint() {
    SetDriverWaiting(false);
    TaxiDestanationPointBase::MoveToPoint();
}

void DriverTaxiStop::OnArrived() {
    SetDriverWaiting(true);
    taxiDriverController->OnMoveEndInvoke();
}

void DriverTaxiStop::CancelRide() {
    // A hand-over still pending would otherwise carry on a ride that has been called off.
    pendingHandOver.Kill();
    SetDriverWaiting(true);
    TaxiDestanationPointBase::CancelRide();
}

void DriverTaxiStop::SetDriverWaiting(bool isWaiting) {
    taxiDriverController->VisualControll(isWaiting);
    taxiDriverInteractableArea->isWork = isWaiting;
}

}  // namespace scrap
