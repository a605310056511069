/*
 * Registers an empty marker component that has no state or behaviour of its own.
 */
#include "framework/presentation/RemoveFromFlick.h"

namespace scrap {

REGISTER_TYPE(RemoveFromFlick);

}  // namespace scrap
