#pragma once

#include "engine/core/Enum.h"

namespace scrap {

/// The taxi routes.
NAMED_ENUM(TaxiType, Loc1_Loc2B_Loc3);

}  // namespace scrap
