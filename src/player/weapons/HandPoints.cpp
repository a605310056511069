/*
 * Registers the two hand markers, which carry no data.
 */
#include "player/weapons/HandPoints.h"

namespace scrap {

REGISTER_TYPE(MelleeWeaponHandPoint);
REGISTER_TYPE(RangeWeaponHandPoint);

}  // namespace scrap
