/*
 * Registers the asset of shared templates and describes its one field.
 */
#include "framework/registry/PrefabHolder.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(PrefabHolder);

void PrefabHolder::Describe(Fields<PrefabHolder>& fields) { FIELDS(fishRodModel); }

}  // namespace scrap
