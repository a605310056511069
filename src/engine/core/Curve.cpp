/*
 * Evaluates a cubic through the keys, with tangents derived from the neighbouring slopes at each
 * call. Keys must be in ascending order of time, since the search walks forward to the first one
 * not before `time`.
 */
#include "engine/core/Curve.h"

namespace scrap {
namespace {

float Slope(Vector2 from, Vector2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

/// The harmonic mean of the slopes on both sides, which is flat at a peak and cannot overshoot.
float TangentAt(const std::vector<Vector2>& keys, std::size_t index) {
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5, nearer the flatter one. The test also keeps the sum from being
    // zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN also ends here. With a single key, one of these two
    // returns is taken, so `TangentAt` can count on two keys.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    std::size_t next = 1;
    while (keys[next].x < time) ++next;
    const Vector2 from = keys[next - 1];
    const Vector2 to = keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float rest = 1 - t;
    return from.y + (to.y - from.y) * t * t * (3 - 2 * t) +
           span * t * rest * (TangentAt(keys, next - 1) * rest - TangentAt(keys, next) * t);
}

}  // namespace scrap
