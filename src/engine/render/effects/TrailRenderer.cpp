/*
 * Records where its object has been and draws the way as bands facing the camera. `LateUpdate`
 * drops points that are too old and adds new ones at the end, so the list runs from oldest to
 * newest. `Draw` cuts it into strokes wherever emission was interrupted.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/effects/Quads.h"

namespace scrap {

REGISTER_TYPE(TrailRenderer);

namespace {

constexpr float minPointDistance = 0.05f;

}  // namespace

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Base<Renderer>();
    FIELDS(emitting, time, width, color, additive);
    INSPECT(PointCount);
    ACTIONS(SetEmitting, Clear);
}

void TrailRenderer::SetEmitting(bool value) {
    emitting = value;
    // The next point then starts a new stroke, so no band bridges the gap.
    if (!emitting) isStrokeOpen = false;
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds = Renderer::WorldBounds();
    for (const Point& point : points) bounds.Add(point.position);
    return Quads::Grown(bounds, width);
}

void TrailRenderer::Draw(DrawContext& context) {
    const DrawStyle style = Quads::StyleOf({}, additive, false);
    const Vector3 normal = -context.GetCamera().GetObject().Forward();
    const float fullWidth = width * Quads::LargestScale(GetObject().WorldMatrix());
    std::vector<Quads::BandPoint> stroke;
    for (size_t i = 0; i < points.size(); ++i) {
        // Runs from 1 for a new point to 0 at the end of its time. With a time of 0.25, a point
        // 0.1 seconds old gets 0.6, which scales both width and alpha.
        const float freshness = 1 - InverseLerp(0, time, static_cast<float>(Time::Now() - points[i].time));
        Color shown = color * GetMaterial().tint;
        shown.a *= freshness;
        stroke.push_back({points[i].position, fullWidth * freshness, shown});
        // A stroke is handed over at the last point or just before one that starts another.
        if (i + 1 < points.size() && !points[i + 1].startsStroke) continue;
        Quads::AddBand(context.List(), style, {}, stroke, normal);
        stroke.clear();
    }
}

void TrailRenderer::LateUpdate() {
    if (!emitting && points.empty()) return;
    const double now = Time::Now();
    // Comes before the check on `emitting`, so that a trail that was switched off still runs out.
    std::erase_if(points, [&](const Point& point) { return now - point.time > time; });
    if (!emitting) return;
    // An object that hardly moves adds no points until the old ones have expired.
    if (isStrokeOpen && !points.empty() && Distance(points.back().position, Position()) < minPointDistance) return;
    points.push_back({Position(), now, !isStrokeOpen});
    isStrokeOpen = true;
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

}  // namespace scrap
