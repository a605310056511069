#include "economy/zones/PlaceMarkers.h"

namespace scrap {

REGISTER_TYPE(HeavyItemPlaceInteractableObjectMarker);
REGISTER_TYPE(CartInteractableObjectMarker);
REGISTER_TYPE(BoatInteractableObjectMarker);
REGISTER_TYPE(LootBaseInteractableObjectMarker);

void LootBaseInteractableObjectMarker::Start() {}

}  // namespace scrap
