#pragma once

#include <string_view>

#include "engine/render/Mesh.h"

namespace scrap {

/// Turns the lines of a model into a mesh (docs/models.md). `request` is the model's name, optionally
/// followed by colour swaps. A mistake throws `DataError`, naming the model and the line.
Mesh BuildModel(std::string_view request);

}  // namespace scrap
