#pragma once

#include "economy/zones/DamagableMarkers.h"

namespace scrap {

/// The marker of dropped clothes, which the player digs up.
class DropClothInteractableMarker : public DamagableInteractableObjectMarker {};

}  // namespace scrap
