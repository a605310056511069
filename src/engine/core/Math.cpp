/*
 * Supplies the numeric, rotation and box helpers, with defined results for input that has no
 * proper answer, such as a zero direction. Euler angles are in degrees, and rotations treat z as
 * forward and y as up.
 */
#include "engine/core/Math.h"

namespace scrap {
namespace {

constexpr float shortestDirection = 1e-5f;

// Expects -180 to 180, as `atan2` gives: -90 becomes 270. A tiny negative left by rounding becomes
// 0 instead of almost 360.
float WrapTo360(float degrees) {
    constexpr float roundingSlack = 1e-3f;
    return degrees < -roundingSlack ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when `maxStep` is negative, where equal points would otherwise
    // divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Takes the shorter way round: from 350 to 10 is 20, not -340.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a number out of range is undefined, so both are handled first. A double holds
    // both limits of `int` exactly.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Vector3 Normalized(Vector3 v) {
    const float length = Length(v);
    return length > shortestDirection ? v / length : Vector3(0);
}

// Unlike an arc cosine, this needs no unit vectors and stays precise for tiny angles.
float AngleBetween(Vector3 a, Vector3 b) { return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b))); }

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    // The rightmost turn applies first: roll, then pitch, then yaw. `ToEuler` takes them apart on
    // the same assumption.
    return glm::angleAxis(angles.y, Axis::up) * glm::angleAxis(angles.x, Axis::right) *
           glm::angleAxis(angles.z, Axis::forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // A positive pitch looks down, hence the minus. Looking 30 degrees up gives -30, returned as
    // 330.
    Vector3 angles(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    angles = glm::degrees(angles);
    return {WrapTo360(angles.x), WrapTo360(angles.y), WrapTo360(angles.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? noRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return noRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    // With `up` along the view, another axis must stand in. Looking straight down, forward becomes
    // the top of the picture; looking straight up, backward does.
    if (x == Vector3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? Axis::forward * -z.y : Axis::up, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float AngleBetween(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the product above 1, where `acos` gives NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

// A point counts as a box without size, and one on the border is inside.
bool Bounds::Contains(Vector3 point) const { return Intersects({point, point}); }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Add(Vector3 point) { Add(Bounds{point, point}); }

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
    if (IsEmpty()) return {};
    const Vector3 center = matrix * Vector4(Center(), 1);
    const Vector3 half = Size() * 0.5f;
    // Sums how far each turned half-axis reaches along the world's axes. A cube with halves of 1,
    // turned 45 degrees about y, reaches about 1.41 in x and z.
    const Vector3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

}  // namespace scrap
