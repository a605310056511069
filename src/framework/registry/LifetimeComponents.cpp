/*
 * Registers three small components whose behaviour stands entirely in the header.
 */
#include "framework/registry/LifetimeComponents.h"

namespace scrap {

REGISTER_TYPE(RoutineHolder);
REGISTER_TYPE(KeepAcrossScenesEnabler);
REGISTER_TYPE(Destroyer);

}  // namespace scrap
