#pragma once

#include "engine/serial/Json.h"

namespace scrap {

/// Turns a location file (docs/locations.md) into a scene file. Throws `DataError`.
Json ExpandLocation(const Json& file);

/// Lets the files under "locations" be loaded as scenes, for this run.
void AddLocationFormat();

}  // namespace scrap
