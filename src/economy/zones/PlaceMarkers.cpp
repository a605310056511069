#include "economy/zones/PlaceMarkers.h"

#include "regions/region/RegionController.h"

namespace scrap {

REGISTER_TYPE(HeavyItemPlaceInteractableObjectMarker);
REGISTER_TYPE(CartInteractableObjectMarker);
REGISTER_TYPE(BoatInteractableObjectMarker);
REGISTER_TYPE(LootBaseInteractableObjectMarker);

void LootBaseInteractableObjectMarker::Start() { regionController = GetComponent<RegionController>(); }

}  // namespace scrap
