#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace scrap {

/// One of the nine places in a rectangle.
NAMED_ENUM(Anchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vector2 FractionOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vector2(index % 3, index / 3) * 0.5f;
}

}  // namespace scrap
