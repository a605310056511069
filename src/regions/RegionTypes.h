/*
 * Gives fixed numbers to the region, defender and HireZuvo kinds, in blocks with gaps between
 * them.
 */
#pragma once

#include "engine/core/Enum.h"

namespace scrap {

NAMED_ENUM(RegionType, Region_Suburbs = 0, Region_Beach = 5, Region_China = 10);

// Entries without a number count on from the one before, so Boss_4 is 4 and Boss_19 is 19.
NAMED_ENUM(RegionDefendersType, Boss_0 = 0, Boss_1, Boss_2, Boss_3, Boss_4, Boss_10 = 10, Boss_11, Boss_12, Boss_13,
           Boss_14, Boss_15, Boss_16, Boss_17, Boss_18, Boss_19);

// Zero has no name here.
NAMED_ENUM(HireZuvoType, HireZuvo_1 = 1, HireZuvo_2, HireZuvo_3, HireZuvo_4, HireZuvo_5, HireZuvo_6, HireZuvo_7,
           HireZuvo_8, HireZuvo_9, HireZuvo_10, HireZuvo_51 = 51, HireZuvo_52, HireZuvo_53, HireZuvo_54, HireZuvo_55,
           HireZuvo_56, HireZuvo_57, HireZuvo_58, HireZuvo_59, HireZuvo_60, HireZuvo_101 = 101, HireZuvo_102,
           HireZuvo_103, HireZuvo_104, HireZuvo_105, HireZuvo_106, HireZuvo_107, HireZuvo_108, HireZuvo_109,
           HireZuvo_110);

}  // namespace scrap
