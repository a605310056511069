#pragma once

#include <functional>
#include <string>

#include "engine/render/Bitmap.h"

namespace scrap {

class Words;

/// A white procedural picture.
struct SpriteShape {
    /// The opacity at a point from -1 to 1 on both axes, Y up.
    std::function<float(Vector2)> opacity;
    /// The nine-slice border as a part of the half size.
    float border = 0;

    /// Reads a shape's name and numbers (docs/models.md). Throws `DataError`.
    static SpriteShape Read(Words& words);
    Bitmap Paint() const;
};

}  // namespace scrap
