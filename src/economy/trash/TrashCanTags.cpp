/*
 * Registers the marker types by which TrashCan finds its child objects.
 */
#include "economy/trash/TrashCanTags.h"

namespace scrap {

REGISTER_TYPE(TrashCanInteractableBlockMarker);
REGISTER_TYPE(TrashCanDamageVFXParrentMarker);
REGISTER_TYPE(TrashCanTrashParrentMarker);
REGISTER_TYPE(TrashCanDoorMarker);
REGISTER_TYPE(TrashCanDoorOpenTargetMarker);

}  // namespace scrap
