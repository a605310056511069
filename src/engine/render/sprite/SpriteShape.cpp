/*
 * Turns a shape's name and numbers into a function that gives the opacity at a point, and samples
 * that function into a 128 pixel square. `Read` picks a maker by name. The sharp shapes build a
 * signed distance and pass it through `Crisp`, while the soft ones compute their opacity directly.
 * Makers capture their numbers by value, so the function does not depend on the words it was read
 * from.
 */
#include "engine/render/sprite/SpriteShape.h"

#include <fmt/core.h>

#include <map>

#include "engine/render/Noise.h"
#include "engine/render/model/Words.h"
#include "engine/serial/Json.h"

namespace scrap {

namespace {

constexpr int shapeSize = 128;
constexpr float texel = 2.0f / shapeSize;

using Outline = std::vector<Vector2>;

/// A crisp shape from its signed distance, which is negative inside. The soft edge lies within it.
template <class Distance>
SpriteShape Crisp(Distance distance, float border = 0) {
    // Opacity climbs from 0 on the edge to 1 one texel (0.015625) inside it, so a distance of
    // -0.0078125 gives 0.5.
    return {[distance](Vector2 p) { return Clamp01(-distance(p) / texel); }, border};
}

/// 1 up to `from`, easing to 0 at `to`.
float FadeOut(float from, float to, float value) { return 1 - glm::smoothstep(from, to, value); }

// `corner` is measured from the centre of the corner's arc. A radius of 1 puts that centre at the
// origin and gives a circle; 0 gives a square with sharp corners.
float RoundedSquareDistance(Vector2 p, float radius) {
    const Vector2 corner = glm::abs(p) - (1 - radius);
    return glm::length(glm::max(corner, 0.0f)) + std::min(std::max(corner.x, corner.y), 0.0f) - radius;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    // Two equal ends would otherwise divide 0 by 0.
    const float along = a == b ? 0 : Clamp01(glm::dot(p - a, b - a) / glm::dot(b - a, b - a));
    return glm::distance(p, glm::mix(a, b, along));
}

// The nearest side gives the distance and parity gives the sign: each side crossed to the right of
// `p` flips `isInside`. Starting from the last point closes the outline, which must not be empty.
float OutlineDistance(Vector2 p, const Outline& outline) {
    float distance = infinity;
    bool isInside = false;
    Vector2 a = outline.back();
    for (Vector2 b : outline) {
        distance = std::min(distance, SegmentDistance(p, a, b));
        // A level side fails the first test, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) isInside = !isInside;
        a = b;
    }
    return isInside ? -distance : distance;
}

// Shrinks the points, then grows the shape by the same amount, which rounds the corners without
// leaving the picture: with a rounding of 0.1, a tip at 1 moves to 0.9 and reaches 1 again.
SpriteShape Polygon(Outline outline, float rounding) {
    for (Vector2& point : outline) point *= 1 - rounding;
    return Crisp([=](Vector2 p) { return OutlineDistance(p, outline) - rounding; });
}

/// Thick lines, each between two of `ends`.
SpriteShape Strokes(Outline ends) {
    // Lines are 0.48 thick with round ends, so an end at 0.74 reaches 0.98. Ends are read in pairs
    // and their number must be even; a bent line repeats its corner point.
    constexpr float halfWidth = 0.24f;
    return Crisp([=](Vector2 p) {
        float distance = infinity;
        for (size_t i = 0; i < ends.size(); i += 2)
            distance = std::min(distance, SegmentDistance(p, ends[i], ends[i + 1]));
        return distance - halfWidth;
    });
}

// Keeps the part of the rounded square between its edge and `width` further in. With a width of
// 0.15, distances of 0 and -0.15 both give 0, and -0.075 gives -0.075, the middle of the band.
SpriteShape Band(float radius, float width, float border) {
    return Crisp([=](Vector2 p) { return std::abs(RoundedSquareDistance(p, radius) + width / 2) - width / 2; }, border);
}

SpriteShape Rounded(Words& words) {
    const float radius = Clamp01(words.OptionalNumber().value_or(0.5f));
    return Crisp([=](Vector2 p) { return RoundedSquareDistance(p, radius); }, radius);
}

SpriteShape Frame(Words& words) {
    const float radius = Clamp01(words.OptionalNumber().value_or(0.5f));
    const float width = words.OptionalNumber().value_or(0.12f);
    // The border has to cover the corner's curve as well as the line, hence the larger of the two.
    return Band(radius, width, std::max(radius, width));
}

SpriteShape Star(Words& words) {
    // Tips and notches alternate, beginning with a tip at the top, so five tips make ten corners
    // 36 degrees apart. Stars of up to four tips get the narrower waist.
    const int corners = 2 * (words.AtEnd() ? 5 : words.Count(3));
    const float waist = corners <= 8 ? 0.32f : 0.5f;
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * pi * i / corners;
        outline.push_back(Vector2(std::sin(angle), std::cos(angle)) * (i % 2 ? waist : 1));
    }
    return Polygon(outline, 0.1f);
}

SpriteShape Rays(Words& words) {
    const int count = words.AtEnd() ? 10 : words.Count();
    return {[=](Vector2 p) {
        const float radius = glm::length(p);
        // The cosine peaks `count` times around the circle, once straight up, and the smoothstep
        // softens the sides of each ray. The second fade below adds a round core that hides where
        // the rays meet.
        const float ray = glm::smoothstep(-0.3f, 0.3f, std::cos(std::atan2(p.x, p.y) * count));
        return std::max(ray * FadeOut(0.15f, 1, radius), FadeOut(0, 0.45f, radius));
    }};
}

// Noise shifts the radius before the fade, which makes the rim uneven. A value of 0.6 changes
// nothing; 0 lets the puff reach 0.8 + 0.192 = 0.992, still inside the picture.
float Smoke(Vector2 p) {
    const float lumps = TilingNoise(p * 0.5f + 0.5f, 4);
    return FadeOut(0.55f, 0.8f, glm::length(p) + (lumps - 0.6f) * 0.32f);
}

// The sum of roots gives four thin arms along the axes: on an axis opacity is full up to 0.36 and
// gone at 1, but on the diagonal it is gone at 0.25 on both. A dimmer round glow fills the middle.
float Spark(Vector2 p) {
    const float arms = FadeOut(0.6f, 1, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)));
    return std::max(arms, 0.6f * FadeOut(0, 0.55f, glm::length(p)));
}

// Joins a circle, mirrored by the absolute x, with a rounded kite that forms the point below.
float HeartDistance(Vector2 p) {
    p.x = std::abs(p.x);
    const float lobe = glm::distance(p, {0.44f, 0.36f}) - 0.54f;
    return std::min(lobe, OutlineDistance(p, {{0, -0.82f}, {0.76f, 0.04f}, {0, 0.4f}, {-0.76f, 0.04f}}) - 0.09f);
}

// The triangle's lower corners, rounding included, lie within the bulb (0.586 + 0.05 against
// 0.64), so only its tip shows.
float DropDistance(Vector2 p) {
    const float bulb = glm::distance(p, {0, -0.34f}) - 0.64f;
    return std::min(bulb, OutlineDistance(p, {{0, 0.92f}, {0.52f, -0.07f}, {-0.52f, -0.07f}}) - 0.05f);
}

/// The shapes that take no numbers.
const std::map<std::string, SpriteShape>& FixedShapes() {
    static const std::map<std::string, SpriteShape> shapes{
        {"square", {[](Vector2) { return 1.0f; }}},
        {"circle", Crisp([](Vector2 p) { return glm::length(p) - 1; }, 1)},
        {"glow", {[](Vector2 p) { return std::pow(FadeOut(0, 1, glm::length(p)), 1.5f); }}},
        {"shadow", {[](Vector2 p) { return FadeOut(0.45f, 1, glm::length(p)); }}},
        {"smoke", {Smoke}},
        {"spark", {Spark}},
        {"streak", {[](Vector2 p) { return FadeOut(0.2f, 1, std::abs(p.y)); }}},
        {"fade", {[](Vector2 p) { return FadeOut(-1, 1, p.y); }}},
        {"arrow", Polygon({{0, 1}, {1, 0}, {0.38f, 0}, {0.38f, -1}, {-0.38f, -1}, {-0.38f, 0}, {-1, 0}}, 0.12f)},
        {"triangle", Polygon({{0, 0.9f}, {1, -0.8f}, {-1, -0.8f}}, 0.14f)},
        {"diamond", Polygon({{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, 0.1f)},
        {"heart", Crisp(HeartDistance)},
        {"drop", Crisp(DropDistance)},
        {"chevron", Strokes({{-0.72f, -0.36f}, {0, 0.36f}, {0, 0.36f}, {0.72f, -0.36f}})},
        {"check", Strokes({{-0.72f, -0.02f}, {-0.22f, -0.52f}, {-0.22f, -0.52f}, {0.72f, 0.52f}})},
        {"cross", Strokes({{-0.64f, -0.64f}, {0.64f, 0.64f}, {-0.64f, 0.64f}, {0.64f, -0.64f}})},
        {"plus", Strokes({{-0.74f, 0}, {0.74f, 0}, {0, 0.74f}, {0, -0.74f}})},
    };
    return shapes;
}

}  // namespace

// Names that take numbers are tried first, and each maker reads its own numbers in order. A fixed
// shape is returned as a copy of the shared entry.
SpriteShape SpriteShape::Read(Words& words) {
    const std::string kind = words.Word();
    if (kind == "ring") return Band(1, words.OptionalNumber().value_or(0.15f), 1);
    if (kind == "rounded") return Rounded(words);
    if (kind == "frame") return Frame(words);
    if (kind == "star") return Star(words);
    if (kind == "rays") return Rays(words);
    if (kind == "polygon") return Polygon(words.Pairs(3), 0);
    if (const auto found = FixedShapes().find(kind); found != FixedShapes().end()) return found->second;
    throw DataError(fmt::format("there is no sprite '{}'", kind));
}

Bitmap SpriteShape::Paint() const {
    Bitmap picture(shapeSize, shapeSize);
    for (int y = 0; y < shapeSize; ++y) {
        for (int x = 0; x < shapeSize; ++x) {
            // Samples at pixel centres. Row 0 is the top of the picture, so y runs from 0.992 down
            // to -0.992.
            const Vector2 point((x + 0.5f) * texel - 1, 1 - (y + 0.5f) * texel);
            picture.At(x, y) = Pixel::From(Vector4(1, 1, 1, opacity(point)));
        }
    }
    return picture;
}

}  // namespace scrap
