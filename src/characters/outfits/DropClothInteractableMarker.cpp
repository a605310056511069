/*
 * Registers a marker type that adds no behaviour to its base class.
 */
#include "characters/outfits/DropClothInteractableMarker.h"

namespace scrap {

REGISTER_TYPE(DropClothInteractableMarker);

}  // namespace scrap
