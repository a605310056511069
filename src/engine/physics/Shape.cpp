/*
 * Measures gaps, overlaps and sweeps between spheres, capsules and boxes. Each is treated as a
 * core with a radius around it: a point, a segment or a box whose radius is 0. `GapBetween` gives
 * a signed distance, negative on overlap, with a normal that points from the other shape to the
 * round one. `Sweep` calls it repeatedly to move the round shape forward until it touches.
 */
#include "engine/physics/Shape.h"

namespace scrap {
namespace {

constexpr float tiny = 1e-5f;
constexpr float touchDistance = 2e-4f;
constexpr int bisectionSteps = 18;
constexpr int maxSweepSteps = 24;

struct Segment {
    Vector3 start;
    Vector3 span;

    Vector3 At(float t) const { return start + span * t; }
};

// A sphere's core is a segment of length zero, which `NearestShare` answers with 0 instead of
// dividing by it.
Segment CoreOf(const Shape& round) {
    const Vector3 reach = round.axes[1] * round.half.y;
    return {round.center - reach, reach * 2.0f};
}

// A vector times a matrix uses the transpose, which for a rotation is the inverse.
Vector3 ToLocal(const Shape& shape, Vector3 point) { return (point - shape.center) * shape.axes; }
Vector3 ToWorld(const Shape& shape, Vector3 local) { return shape.center + shape.axes * local; }

/// Half the length of the core's shadow on a line.
float ReachAlong(const Shape& shape, Vector3 line) { return glm::dot(glm::abs(line * shape.axes), shape.half); }

float NearestShare(const Segment& segment, Vector3 point) {
    const float length = SqrLength(segment.span);
    return length > tiny * tiny ? Clamp01(glm::dot(point - segment.start, segment.span) / length) : 0;
}

/// How far along `a` the two endless lines pass each other, kept within `a`.
float CrossingShare(const Segment& a, const Segment& b) {
    const Vector3 across = glm::cross(a.span, b.span);
    const float skew = SqrLength(across);
    return skew > tiny * tiny ? Clamp01(glm::dot(glm::cross(b.start - a.start, b.span), across) / skew) : 0;
}

Gap GapToRound(const Shape& round, const Shape& other) {
    const Segment own = CoreOf(round);
    const Segment theirs = CoreOf(other);
    const Vector3 onTheirs = theirs.At(NearestShare(theirs, own.At(CrossingShare(own, theirs))));
    const Vector3 apart = own.At(NearestShare(own, onTheirs)) - onTheirs;
    const float distance = Length(apart);
    // Cores that meet have no direction between them, so a fixed one stands in to avoid dividing
    // by zero.
    const Vector3 normal = distance > tiny ? apart / distance : Axis::right;
    // Radii of 0.5 each and cores 0.8 apart give -0.2, an overlap.
    return {distance - round.radius - other.radius, normal, onTheirs + normal * other.radius};
}

/// The point of a segment that is nearest to a box at the origin. The distance along the segment has a
/// single valley, so halving on its slope finds it.
Vector3 NearestToBox(const Segment& segment, Vector3 half) {
    // Its sign tells whether the segment is still nearing the box (negative) or leaving it. Inside
    // the box it is 0.
    const auto slopeAt = [&](float t) {
        const Vector3 point = segment.At(t);
        return glm::dot(point - glm::clamp(point, -half, half), segment.span);
    };
    if (slopeAt(0) >= 0) return segment.start;
    if (slopeAt(1) <= 0) return segment.At(1);
    float low = 0;
    float high = 1;
    for (int i = 0; i < bisectionSteps; ++i) {
        const float middle = (low + high) / 2;
        (slopeAt(middle) < 0 ? low : high) = middle;
    }
    // For a segment that enters the box, `high` closes in on the entry from within, while `low`
    // would stop just outside and hide the overlap.
    return segment.At(high);
}

/// For a core that reaches into the box: the way out through the nearest face.
Gap GapFromInside(const Shape& round, const Shape& box, Vector3 corePoint) {
    const Vector3 local = ToLocal(box, round.center);
    Gap nearest{-infinity, Axis::up, corePoint};
    for (int i = 0; i < 3; ++i) {
        // The distance is negative by the depth to that face, so the greatest one is the shortest
        // way out. A sphere of radius 0.5 that is 0.8 off the middle of a box with half size 1
        // gets 0.8 - 1 - 0.5 = -0.7.
        const float distance = std::abs(local[i]) - box.half[i] - ReachAlong(round, box.axes[i]) - round.radius;
        if (distance > nearest.distance) nearest = {distance, local[i] < 0 ? -box.axes[i] : box.axes[i], corePoint};
    }
    return nearest;
}

Gap GapToBox(const Shape& round, const Shape& box) {
    const Segment core = CoreOf(round);
    const Vector3 onCore = NearestToBox({ToLocal(box, core.start), core.span * box.axes}, box.half);
    const Vector3 onBox = glm::clamp(onCore, -box.half, box.half);
    const float distance = Distance(onCore, onBox);
    // Without a measurable distance there is no direction to divide out, so the faces decide.
    if (distance <= tiny) return GapFromInside(round, box, ToWorld(box, onCore));
    return {distance - round.radius, box.axes * ((onCore - onBox) / distance), ToWorld(box, onBox)};
}

// Two boxes are apart exactly if one of 15 lines parts them: the three axes of each and the nine
// cross products. Parallel edges give a product of about zero, which `tiny` keeps from counting as
// a parting line.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const auto separates = [&](Vector3 line) {
        return std::abs(glm::dot(b.center - a.center, line)) > ReachAlong(a, line) + ReachAlong(b, line) + tiny;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

}  // namespace

Shape Shape::Sphere(Vector3 center, float radius) { return {Kind::Sphere, center, glm::mat3(1), Vector3(0), radius}; }

Shape Shape::Capsule(Vector3 center, Quaternion rotation, float radius, float height) {
    // The height includes the caps: height 2 and radius 0.5 leave a core half of 0.5. A height
    // below twice the radius leaves a sphere.
    return {Kind::Capsule, center, glm::mat3_cast(rotation), {0, std::max(height / 2 - radius, 0.0f), 0}, radius};
}

Shape Shape::Box(Vector3 center, Quaternion rotation, Vector3 size) {
    return {Kind::Box, center, glm::mat3_cast(rotation), glm::abs(size) * 0.5f, 0};
}

Bounds Shape::GetBounds() const {
    const Vector3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + radius;
    return {center - reach, center + reach};
}

Vector3 Shape::ClosestPoint(Vector3 point) const {
    const Vector3 local = ToLocal(*this, point);
    const Vector3 onCore = glm::clamp(local, -half, half);
    const float distance = Distance(local, onCore);
    // Points within the shape come back unchanged, which also keeps the division below from
    // meeting a zero distance.
    if (distance <= radius) return point;
    return ToWorld(*this, onCore + (local - onCore) * (radius / distance));
}

Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

// The first shape must not be a box, because its core is read as a segment.
Gap GapBetween(const Shape& round, const Shape& other) {
    return other.kind == Shape::Kind::Box ? GapToBox(round, other) : GapToRound(round, other);
}

bool Overlap(const Shape& a, const Shape& b) {
    using enum Shape::Kind;
    if (a.kind == Nothing || b.kind == Nothing) return false;
    if (a.kind == Sphere && b.kind == Sphere) return Distance(a.center, b.center) <= a.radius + b.radius;
    if (a.kind == Box && b.kind == Box) return BoxesOverlap(a, b);
    // Two boxes are dealt with above, so `round` is never a box here.
    const Shape& round = a.kind == Box ? b : a;
    const Shape& other = a.kind == Box ? a : b;
    // Most of what stays in a zone has its middle inside it, which settles it without a search.
    if (other.kind == Box && glm::all(glm::lessThanEqual(glm::abs(ToLocal(other, round.center)), other.half)))
        return true;
    return GapBetween(round, other).distance <= 0;
}

// `direction` must have unit length for `maxDistance` and the result to be true distances. A shape
// that already touches is a hit at 0.
std::optional<Gap> Sweep(Shape round, Vector3 direction, float maxDistance, const Shape& other) {
    if (other.kind == Shape::Kind::Nothing) return {};
    const Vector3 start = round.center;
    float way = 0;
    // Both are convex, so it can always advance to the plane that parts them.
    for (int i = 0; i < maxSweepSteps; ++i) {
        const Gap gap = GapBetween(round, other);
        if (gap.distance <= touchDistance) return Gap{way, gap.normal, gap.point};
        const float approach = -glm::dot(gap.normal, direction);
        // Moving along or away from the parting plane, it can never reach the other shape.
        if (approach <= tiny) return {};
        // A gap of 4.5 is crossed in one go when met head on, but takes 9 at an approach of 0.5.
        way += gap.distance / approach;
        if (way > maxDistance) return {};
        round.center = start + direction * way;
    }
    return {};
}

}  // namespace scrap
