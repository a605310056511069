/*
 * Describes the marker's fields and, at the start, appends its own object to the check points,
 * after any authored ones.
 */
#include "economy/zones/InteractableObjectMarkerBase.h"

namespace scrap {

REGISTER_TYPE(InteractableObjectMarkerBase);

void InteractableObjectMarkerBase::Describe(Fields<InteractableObjectMarkerBase>& fields) {
    FIELDS(isWork, objectCheckPoints);
    INSPECT(IsCanInteractable);
}

void InteractableObjectMarkerBase::Start() { objectCheckPoints.emplace_back(GetObject()); }

}  // namespace scrap
