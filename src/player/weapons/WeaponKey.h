#pragma once

#include "engine/core/Enum.h"

namespace scrap {

/// Names a weapon by its location and rank. Melee weapons are below 1000.
NAMED_ENUM(WeaponKey, Melee_Slum_1 = 1, Melee_Slum_5 = 5, Melee_Suburbs_10 = 10, Melee_Suburbs_15 = 15,
           Melee_Suburbs_20 = 20, Melee_Suburbs_25 = 25, Melee_Beach_30 = 30, Melee_Beach_35 = 35, Melee_Beach_40 = 40,
           Melee_Chinatown_50 = 50, Melee_Chinatown_55 = 55, Melee_Chinatown_60 = 60, Range_Slum_1000 = 1000,
           Range_Beach_1005 = 1005, Range_Chinatown_1010 = 1010);

}  // namespace scrap
