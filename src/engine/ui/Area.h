#pragma once

#include "engine/core/Math.h"

namespace scrap {

/// An axis-aligned rectangle, Y up.
struct Area {
    Vector2 min{0};
    Vector2 max{0};

    static Area Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    /// The point at these fractions of the width and height.
    Vector2 At(Vector2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Area& other) const {
        return glm::all(glm::lessThanEqual(glm::max(min, other.min), glm::min(max, other.max)));
    }
    Area Grown(float by) const { return {min - by, max + by}; }
    /// The largest rectangle of this shape in its middle.
    Area Fitting(Vector2 shape) const {
        return Around(Center(), shape * std::min(Size().x / shape.x, Size().y / shape.y));
    }
    Area Moved(Vector2 by) const { return {min + by, max + by}; }
    /// Less the insets at the left, top, right and bottom.
    Area Inset(Vector4 by) const { return {min + Vector2(by.x, by.w), max - Vector2(by.z, by.y)}; }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

/// The width and height that insets at the left, top, right and bottom take up.
inline Vector2 SizeOfInsets(Vector4 insets) { return {insets.x + insets.z, insets.y + insets.w}; }

}  // namespace scrap
