/*
 * Registers the place markers and finds the partners of two of them on their own objects.
 */
#include "economy/zones/PlaceMarkers.h"

#include "regions/region/RegionController.h"
#include "transport/cart/HeavyItemPlace.h"

namespace scrap {

REGISTER_TYPE(HeavyItemPlaceInteractableObjectMarker);
REGISTER_TYPE(CartInteractableObjectMarker);
REGISTER_TYPE(BoatInteractableObjectMarker);
REGISTER_TYPE(LootBaseInteractableObjectMarker);

void HeavyItemPlaceInteractableObjectMarker::Describe(Fields<HeavyItemPlaceInteractableObjectMarker>& fields) {
    fields.Base<InteractableObjectMarkerBase>();
    FIELDS(heavyItemPlace);
}

void HeavyItemPlaceInteractableObjectMarker::Validate() {
    if (!heavyItemPlace) heavyItemPlace = GetComponent<HeavyItemPlace>();
}

// The base Start is deliberately not called: it would add the object's own position to the check
// points.
void LootBaseInteractableObjectMarker::Start() { regionController = GetComponent<RegionController>(); }

}  // namespace scrap
