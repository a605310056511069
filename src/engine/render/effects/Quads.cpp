/*
 * Turns sprites and rows of points into styled, textured vertices for a draw list. The style and
 * the corners are worked out apart, and texture coordinates come from the sprite's region. Nothing
 * is kept between calls.
 */
#include "engine/render/effects/Quads.h"

namespace scrap::Quads {

DrawStyle StyleOf(const Sprite& sprite, bool additive, bool onTop) {
    DrawStyle style;
    style.texture = sprite.Region().texture;
    style.mode = additive ? DrawMode::Additive : DrawMode::Plain;
    style.depthTest = !onTop;
    return style;
}

Quad Centered(const Sprite& sprite, Vector3 center, Vector3 right, Vector3 up, Color color) {
    const SpriteRegion& region = sprite.Region();
    return {{{center - right - up, region.UvAt({0, 0}), color},
             {center - right + up, region.UvAt({0, 1}), color},
             {center + right + up, region.UvAt({1, 1}), color},
             {center + right - up, region.UvAt({1, 0}), color}}};
}

void AddBand(DrawList& list, const DrawStyle& style, const Sprite& sprite, std::span<const BandPoint> points,
             Vector3 normal) {
    const SpriteRegion& region = sprite.Region();
    std::array<DrawVertex, 2> lastEdge;
    for (size_t i = 0; i < points.size(); ++i) {
        const BandPoint& point = points[i];
        // An end point has only one neighbour and stands in for the other itself; a middle point
        // takes its direction from both, which evens out the bend.
        const Vector3 before = points[i > 0 ? i - 1 : i].position;
        const Vector3 after = points[std::min(i + 1, points.size() - 1)].position;
        const Vector3 side = Normalized(glm::cross(after - before, normal)) * (point.width / 2);
        const std::array<DrawVertex, 2> edge{{{point.position - side, region.UvAt({0.5f, 0}), point.color},
                                              {point.position + side, region.UvAt({0.5f, 1}), point.color}}};
        // Going up the older edge and down the newer one keeps the outline from crossing itself.
        // Four points give three quads, one point gives none.
        if (i > 0) list.AddQuad(style, {lastEdge[0], lastEdge[1], edge[1], edge[0]});
        lastEdge = edge;
    }
}

Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

float LargestScale(const Matrix& frame) {
    // The columns are where the unit axes end up, so scales of 1, 2 and 3 give 3.
    return std::max({Length(Vector3(frame[0])), Length(Vector3(frame[1])), Length(Vector3(frame[2]))});
}

}  // namespace scrap::Quads
