#pragma once

#include "transport/taxi/TaxiDestanationPointBase.h"

namespace scrap {

class TaxiDriverController;

/// A stop at which a driver waits, and from which rides start.
class DriverTaxiStop : public TaxiDestanationPointBase {
public:
    static void Describe(Fields<DriverTaxiStop>& fields);

    void MoveToPoint() override;
    void MoveFromPoint() override;
    void CancelRide() override;

protected:
    void Init() override;
    void OnSeatEnter() override;
    void OnSeatLeave() override { waitToMoveRoutine.Stop(); }
    void OnArrived() override;

    void DepartAfterSitDelay() { WaitToMove(sitDelay, {this, &DriverTaxiStop::MoveFromPoint}); }

    Ref<TaxiDriverController> taxiDriverController;
    Ref<InteractableAreaHelper> taxiDriverInteractableArea;

private:
    void HandRideOn();
    /// Shows the driver and switches his zone on, or the reverse.
    void SetDriverWaiting(bool isWaiting);
    void TaxiDriverInteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void TaxiDriverInteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);

    Tween pendingHandOver;
};

}  // namespace scrap
