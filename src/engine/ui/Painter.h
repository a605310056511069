#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasWalk.h"

namespace scrap {

class Sprite;
struct Glyph;

/// The edge of a rounded rectangle, and its colours at the top and the bottom.
struct Contour {
    Area area;
    float radius;
    Color top;
    Color bottom;
};

/// Turns shapes in a widget's own space into triangles.
class Painter {
public:
    Painter(DrawList& list, float unitsPerPixel, bool depthTest);

    /// A sprite's outline is made of copies of it, shifted in these directions.
    static std::span<const Vector2> OutlineDirections();

    /// What follows belongs to this rectangle.
    void MoveTo(const Placement& placement);
    /// The size of a pixel in its space.
    float Pixel() const { return unitsPerPixel / place->scale; }
    /// How far its groups have faded it.
    float Opacity() const { return place->groups.alpha; }

    /// Blends from each contour to the next one inside it, and fills the last.
    void FillContours(std::span<const Contour> contours);
    /// The part of a sprite within `fan`, a polygon in 0..1 whose every point is in sight of its first.
    void DrawSprite(const Sprite& sprite, const Area& area, Color color, std::span<const Vector2> fan,
                    float dissolve = 0);
    /// A whole sprite.
    void DrawSprite(const Sprite& sprite, const Area& area, Color color);
    /// With the texture and the mode of `look`.
    void DrawQuad(const DrawStyle& look, const std::array<DrawVertex, 4>& corners);
    /// `weight` thickens the letter, in parts of its size.
    void DrawGlyph(const Glyph& glyph, const Area& area, Color color, float weight);

private:
    DrawVertex Vertex(Vector2 point, Vector2 uv, Color color) const;
    DrawStyle Style(const Texture* texture, DrawMode mode) const;
    void AddContour(const Contour& contour, int cornerSteps, Vector2 uv);
    void AddFan(uint32_t first, uint32_t count);
    void Flush(const DrawStyle& style);

    DrawList& list;
    float unitsPerPixel;
    bool depthTest;
    const Placement* place = nullptr;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
};

inline Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace scrap
