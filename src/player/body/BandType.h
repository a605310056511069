/*
 * Names the bands, with explicit numbers that survive a reordering of the list.
 */
#pragma once

#include "engine/core/Enum.h"

namespace scrap {

NAMED_ENUM(BandType, None = 0, Neutral = 1, Player = 5, AllEnemy = 10, Region_Suburbs = 50, Region_Beach = 51,
           Region_China = 52);

}  // namespace scrap
