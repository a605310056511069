/*
 * Registers both tag types and describes the weight as a field.
 */
#include "economy/zones/ObjectTags.h"

namespace scrap {

REGISTER_TYPE(ModelMarker);
REGISTER_TYPE(ObjectWeightHelper);

void ObjectWeightHelper::Describe(Fields<ObjectWeightHelper>& fields) { FIELDS(weight); }

}  // namespace scrap
