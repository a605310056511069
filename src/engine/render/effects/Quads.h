#pragma once

#include <array>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

/// What the effects are drawn from.
namespace scrap::Quads {

using Quad = std::array<DrawVertex, 4>;

DrawStyle StyleOf(const Sprite& sprite, bool additive, bool onTop);

/// The whole sprite about `center`; `right` and `up` reach from there to its edges.
Quad Centered(const Sprite& sprite, Vector3 center, Vector3 right, Vector3 up, Color color);

struct BandPoint {
    Vector3 position;
    float width;
    Color color;
};

/// A band through `points` with its face towards `normal`. The sprite's height lies across it.
void AddBand(DrawList& list, const DrawStyle& style, const Sprite& sprite, std::span<const BandPoint> points,
             Vector3 normal);

/// `bounds`, grown by `margin` on every side.
Bounds Grown(const Bounds& bounds, float margin);

/// The largest of the factors by which `frame` scales.
float LargestScale(const Matrix& frame);

}  // namespace scrap::Quads
