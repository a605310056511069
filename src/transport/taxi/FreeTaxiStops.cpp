/*
 * Shows a free stop's seat only while it leads somewhere, and sends the car at a route's end away
 * empty.
 */
#include "transport/taxi/FreeTaxiStops.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "transport/taxi/TaxiMovePathController.h"

namespace scrap {

REGISTER_TYPE(Normal_TaxiDestanationPoint);
REGISTER_TYPE(AutoMove_TaxiDestanationPoint);

void Normal_TaxiDestanationPoint::Update() {
    // Asked each frame, as the next stop registers itself in its own `Init`, which may run later
    // than this one's.
    const bool leadsOn =
        isLoadNewLocation || taxiPathHolder->NextPoint(destanationPointTaxiType, destanationPointIndex);
    interactableArea->GetObject().SetActive(leadsOn);
}

void AutoMove_TaxiDestanationPoint::MoveFromPoint() {
    DriveOff().OnComplete(this, &AutoMove_TaxiDestanationPoint::PutCarAway);
}

void AutoMove_TaxiDestanationPoint::PutCarAway() {
    Car().SetActive(false);
    interactableArea->isWork = false;
}

}  // namespace scrap
