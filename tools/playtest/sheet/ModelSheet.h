#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace scrap {

class Graphics;

struct SheetView {
    /// How far round from the models' front the camera stands, and how far above them.
    float yaw;
    float pitch;
};

/// A contact sheet: each model on a metre grid in the game's light, with its icon, name, triangles and size.
/// A name may also be a sprite's. It needs a running engine with no scene; mistakes are reported and skipped.
Bitmap DrawModelSheet(Graphics& graphics, const std::vector<std::string>& names, SheetView view);

}  // namespace scrap
