#pragma once

#include "engine/core/Enum.h"

namespace scrap {

// Saves hold these numbers.
NAMED_ENUM(LocationKey, Loc_1_Slum = 0, Loc_2_Dump, Loc_3_Suburbs, Loc_4_Beach, Loc_4_1_Hotel, Loc_4_2_Ship,
           Loc_4_3_Cave, Loc_5_ChinaTown, Loc_5_1_Temple, Loc_5_2_Supermarket, Loc_5_3_Restaurant, Loc_Base = 10000);

}  // namespace scrap
