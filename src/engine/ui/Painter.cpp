/*
 * Builds one shape at a time in two shared buffers and passes it to the draw list. Each vertex and
 * style takes its matrix, fade, greying and clip from the current placement, so `MoveTo` has to
 * come before any drawing. Every shape ends in `Flush`, which empties the buffers; that is why the
 * next one can count its indices from 0.
 */
#include "engine/ui/Painter.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"

namespace scrap {
namespace {

const Vector2 quadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Keeps 8% of the colour and takes the rest from a slightly blue grey; alpha is untouched. White
// becomes about (0.91, 0.91, 0.97).
Color GreyedOut(Color color) {
    const float brightness = (0.3f * color.r + 0.55f * color.g + 0.15f * color.b) * 0.9f;
    return Lerp(color, Color{brightness, brightness, brightness * 1.08f, color.a}, 0.92f);
}

}  // namespace

Painter::Painter(DrawList& list, float unitsPerPixel, bool depthTest)
    : list(list), unitsPerPixel(unitsPerPixel), depthTest(depthTest) {}

std::span<const Vector2> Painter::OutlineDirections() {
    constexpr float diagonal = 0.7071f;
    static const Vector2 directions[] = {{1, 0},  {diagonal, diagonal},   {0, 1},  {-diagonal, diagonal},
                                         {-1, 0}, {-diagonal, -diagonal}, {0, -1}, {diagonal, -diagonal}};
    return directions;
}

// Only the address is kept, so the placement must outlive the drawing that follows.
void Painter::MoveTo(const Placement& placement) { place = &placement; }

DrawVertex Painter::Vertex(Vector2 point, Vector2 uv, Color color) const {
    color.a *= Opacity();
    return {place->matrix * Vector4(point, 0, 1), uv, place->greyedOut ? GreyedOut(color) : color};
}

DrawStyle Painter::Style(const Texture* texture, DrawMode mode) const {
    DrawStyle style;
    style.texture = texture;
    style.mode = mode;
    style.depthTest = depthTest;
    if (place->clip) style.clip = ClipRect{place->clip->min, place->clip->max};
    return style;
}

// A polygon of 5 points gives 3 triangles, all sharing the first point; fewer than 3 points give
// none.
void Painter::AddFan(uint32_t first, uint32_t count) {
    for (uint32_t i = 2; i < count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void Painter::Flush(const DrawStyle& style) {
    list.AddTriangles(style, vertices, indices);
    vertices.clear();
    indices.clear();
}

// Runs counter-clockwise from the right end of the top right corner. It adds 4 * (cornerSteps + 1)
// vertices even at radius 0, where those of a corner coincide, because `FillContours` pairs the
// vertices of neighbouring contours by index.
void Painter::AddContour(const Contour& contour, int cornerSteps, Vector2 uv) {
    const Vector2 half = glm::max(contour.area.Size() * 0.5f, 0.0f);
    const float radius = std::clamp(contour.radius, 0.0f, std::min(half.x, half.y));
    const Vector2 sides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle = (float(corner) + float(step) / float(cornerSteps)) * pi / 2;
            const Vector2 point = sides[corner] * (half - radius) + Vector2(std::cos(angle), std::sin(angle)) * radius;
            const Color color = Lerp(contour.bottom, contour.top, InverseLerp(-half.y, half.y, point.y));
            vertices.push_back(Vertex(contour.area.Center() + point, uv, color));
        }
    }
}

// Needs at least one contour, given from the outermost inwards.
void Painter::FillContours(std::span<const Contour> contours) {
    // The atlas's white square, so that panels and sprites share a draw.
    const SpriteRegion& white = Sprite().Region();
    const Contour& outer = contours.front();
    const float radius = std::min({outer.radius, outer.area.Size().x / 2, outer.area.Size().y / 2});
    // Grows with the root of the radius in pixels: 4 pixels give 2 steps, 100 give 11. The inner
    // contours use the outer one's steps, so that their vertex counts match.
    const int cornerSteps = std::clamp(TruncateToInt(std::sqrt(radius / Pixel()) * 1.1f), 1, 14);
    for (const Contour& contour : contours) AddContour(contour, cornerSteps, white.UvAt(Vector2(0.5f)));

    const uint32_t perContour = 4 * (cornerSteps + 1);
    const uint32_t last = uint32_t(vertices.size()) - perContour;
    for (uint32_t i = 0; i < last; ++i) {
        // The next vertex of the same contour, wrapping at its end: with 8 per contour, 15 leads
        // back to 8. A single contour has no band to blend, so the loop is skipped.
        const uint32_t next = i - i % perContour + (i + 1) % perContour;
        indices.insert(indices.end(), {i, next, next + perContour, i, next + perContour, i + perContour});
    }
    AddFan(last, perContour);
    Flush(Style(white.texture, DrawMode::Plain));
}

void Painter::DrawSprite(const Sprite& sprite, const Area& area, Color color, std::span<const Vector2> fan,
                         float dissolve) {
    const SpriteRegion& region = sprite.Region();
    // The same point picks the place and the texel, so a partial fan cuts the sprite off instead
    // of squeezing it.
    for (Vector2 point : fan) vertices.push_back(Vertex(area.At(point), region.UvAt(point), color));
    AddFan(0, uint32_t(fan.size()));
    DrawStyle style = Style(region.texture, dissolve > 0 ? DrawMode::Dissolve : DrawMode::Plain);
    style.dissolveErases = dissolve > 0;
    style.dissolveAmount = dissolve;
    Flush(style);
}

void Painter::DrawSprite(const Sprite& sprite, const Area& area, Color color) {
    DrawSprite(sprite, area, color, quadCorners);
}

void Painter::DrawQuad(const DrawStyle& look, const std::array<DrawVertex, 4>& corners) {
    // The corners must run round the quad, since it is split along the line from the first to the
    // third.
    for (const DrawVertex& corner : corners) vertices.push_back(Vertex(corner.position, corner.uv, corner.color));
    AddFan(0, 4);
    Flush(Style(look.texture, look.mode));
}

void Painter::DrawGlyph(const Glyph& glyph, const Area& area, Color color, float weight) {
    for (Vector2 corner : quadCorners) vertices.push_back(Vertex(area.At(corner), glyph.uv.At(corner), color));
    AddFan(0, 4);
    DrawStyle style = Style(&Font::Get().Atlas(), DrawMode::Text);
    style.boldness = std::min(weight, Font::heaviestWeight) * Font::fieldPerSize;
    Flush(style);
}

}  // namespace scrap
