#pragma once

#include <string>

#include "engine/serial/Json.h"

namespace scrap {

/// Turns an object description into a plain one, with its prefabs, parameters and overrides worked in.
/// Each object gets a member "source" that names the files it came from. A faulty child is reported
/// and left out; a fault in the object itself throws `DataError`.
Json ExpandTemplate(const Json& description, const std::string& fileName);

}  // namespace scrap
