/*
 * Turns points into a row of curve samples with the running length at each, so that PointAt can
 * find a place by distance rather than by curve parameter.
 */
#include "engine/tween/Spline.h"

namespace scrap {
namespace {

constexpr int samplesPerSegment = 12;

Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
    const Vector3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vector3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

Spline::Spline(const std::vector<Vector3>& points) {
    // A repeated point would make the curve swing out and back.
    std::vector<Vector3> knots;
    for (const Vector3& point : points) {
        if (knots.empty() || Distance(knots.back(), point) > 1e-4f) knots.push_back(point);
    }
    if (knots.empty()) return;

    samples = {knots.front()};
    distances = {0};
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vector3 from = knots[i];
        const Vector3 to = knots[i + 1];
        // An end has no neighbour beyond it, so one is mirrored across it; with just two knots the
        // curve becomes a straight line.
        const Vector3 before = i > 0 ? knots[i - 1] : 2.0f * from - to;
        const Vector3 after = i + 2 < knots.size() ? knots[i + 2] : 2.0f * to - from;
        for (int step = 1; step <= samplesPerSegment; ++step) {
            const Vector3 sample = CatmullRom(before, from, to, after, static_cast<float>(step) / samplesPerSegment);
            distances.push_back(distances.back() + Distance(samples.back(), sample));
            samples.push_back(sample);
        }
    }
    // Ends exactly on the given point, even if that was dropped as a near repeat or the sums were
    // rounded.
    samples.back() = points.back();
}

Vector3 Spline::PointAt(float share) const {
    if (samples.empty()) return {};
    const float distance = Clamp01(share) * Length();
    // The first distance is 0, so next is at least 1, and its span is not empty, as it ends
    // strictly beyond distance.
    const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == samples.size()) return samples.back();
    return Lerp(samples[next - 1], samples[next], InverseLerp(distances[next - 1], distances[next], distance));
}

}  // namespace scrap
