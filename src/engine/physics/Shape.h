#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace scrap {

/// A convex volume in the world: a box, its core, grown by a radius. A sphere's core is a point and a
/// capsule's a line along its own Y; a box has no radius.
struct Shape {
    enum class Kind { Nothing, Sphere, Capsule, Box };

    static Shape Sphere(Vector3 center, float radius);
    /// `height` is from tip to tip.
    static Shape Capsule(Vector3 center, Quaternion rotation, float radius, float height);
    static Shape Box(Vector3 center, Quaternion rotation, Vector3 size);

    Bounds GetBounds() const;
    /// The point itself, exactly, when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;

    bool operator==(const Shape&) const = default;

    Kind kind = Kind::Nothing;
    Vector3 center{0};
    glm::mat3 axes{1};
    /// Half the size of the core.
    Vector3 half{0};
    float radius = 0;
};

Bounds Grown(const Bounds& bounds, float margin);

/// How a round shape (a sphere or capsule) stands to another shape.
struct Gap {
    /// Negative when they overlap: how far the round one has to move along `normal` to come free.
    float distance;
    /// From the other shape towards the round one.
    Vector3 normal;
    /// On the other shape.
    Vector3 point;
};

Gap GapBetween(const Shape& round, const Shape& other);
bool Overlap(const Shape& a, const Shape& b);

/// Moves a round shape along the unit vector `direction` until it touches `other`. The result's distance
/// is the way it got: 0 when they touch from the start.
std::optional<Gap> Sweep(Shape round, Vector3 direction, float maxDistance, const Shape& other);

}  // namespace scrap
