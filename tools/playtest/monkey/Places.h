#pragma once

#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "engine/scene/Component.h"

namespace scrap {

/// The zones and targets on the open tiles, those of a kind together: all workbenches, all docks, all shooters.
/// Whoever chooses among the kinds meets the rare things as often as the common ones.
Table<std::string, std::vector<Ref<Component>>> PlacesByKind();

}  // namespace scrap
