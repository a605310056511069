/*
 * Draws a list of points either as one continuous band or, when `spacing` is above 0, as separate
 * marks that move along it. WorldPoints first turns the stored positions into lifted world points,
 * which the bounds and both ways of drawing share. The marks have no state of their own: their
 * places follow from the clock and the line's length in each frame.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/effects/Quads.h"

namespace scrap {

REGISTER_TYPE(LineRenderer);

namespace {

// One direction serves the whole line: it faces against the camera's forward axis, not towards the
// camera's position.
Vector3 FaceDirection(bool flat, const DrawContext& context) {
    return flat ? Axis::up : -context.GetCamera().GetObject().Forward();
}

float LengthOf(const std::vector<Vector3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<Renderer>();
    FIELDS(positions, isLocal, color, width, lift, flat, onTop, sprite, spacing, scrollSpeed);
    INSPECT(PositionCount);
}

Bounds LineRenderer::WorldBounds() const {
    if (positions.empty()) return Renderer::WorldBounds();
    Bounds bounds;
    for (Vector3 point : WorldPoints()) bounds.Add(point);
    // The points alone have no thickness, so the width is added round them.
    return Quads::Grown(bounds, width);
}

void LineRenderer::Draw(DrawContext& context) {
    const std::vector<Vector3> points = WorldPoints();
    if (spacing > 0) return DrawMarks(context, points);

    std::vector<Quads::BandPoint> band;
    for (Vector3 point : points) band.push_back({point, width, color * GetMaterial().tint});
    Quads::AddBand(context.List(), Quads::StyleOf(sprite, false, onTop), sprite, band, FaceDirection(flat, context));
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points = positions;
    for (Vector3& point : points) {
        if (isLocal) point = GetObject().TransformPoint(point);
        // Added after the transform, so the lift is along the world's vertical however the object
        // is turned or scaled.
        point.y += lift;
    }
    return points;
}

// `spacing` must be above 0, which Draw checks: the remainder is taken by it and the inner loop
// advances by it.
void LineRenderer::DrawMarks(DrawContext& context, const std::vector<Vector3>& points) const {
    const DrawStyle style = Quads::StyleOf(sprite, false, onTop);
    const Vector3 normal = FaceDirection(flat, context);
    // With a spacing of 1 and no scrolling, a length of 5.3 puts marks at 0.3 to 4.3, and 5.5 puts
    // them at 0.5 to 4.5; the last is 1 from the end both times.
    const float length = LengthOf(points);
    // Counted from the far end, the marks keep their places while a guide line's start follows the player.
    auto next = static_cast<float>(std::fmod(length + Time::Now() * scrollSpeed, spacing));
    float passed = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 ahead = Normalized(points[i] - points[i - 1]);
        const Vector3 side = Normalized(glm::cross(normal, ahead));
        const float segmentEnd = passed + Distance(points[i - 1], points[i]);
        // `next` carries over into the following segment, so the spacing runs on round corners.
        for (; next < segmentEnd; next += spacing) {
            // Marks grow over the first `spacing` and shrink over the last, so they don't pop in
            // or out. With a width of 0.4 and a spacing of 1, a mark 0.25 from either end has a
            // half size of 0.05, and one in the middle 0.2.
            const float half = width / 2 * Clamp01(std::min(next, length - next) / spacing);
            const Vector3 center = points[i - 1] + ahead * (next - passed);
            context.List().AddQuad(
                style, Quads::Centered(sprite, center, side * half, ahead * half, color * GetMaterial().tint));
        }
        passed = segmentEnd;
    }
}

}  // namespace scrap
