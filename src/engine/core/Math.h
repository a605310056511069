#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Y is up, +Z forward, +X right (left-handed). Angles are in degrees.
namespace scrap {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

constexpr float pi = 3.14159265358979f;
constexpr float infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline const Vector3 right{1, 0, 0};
inline const Vector3 up{0, 1, 0};
inline const Vector3 forward{0, 0, 1};
}  // namespace Axis

inline const Quaternion noRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Interpolates with `t` limited to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between `from` and `to`, limited to 0..1; 0 for an empty range.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Rounds halves to even. Like `TruncateToInt` it saturates, and gives 0 for NaN.
int RoundToInt(float value);
int TruncateToInt(double value);

inline float SqrLength(Vector3 v) { return glm::dot(v, v); }
inline float Length(Vector3 v) { return glm::length(v); }
inline float SqrDistance(Vector3 a, Vector3 b) { return SqrLength(a - b); }
inline float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
/// Its horizontal part.
inline Vector3 Flattened(Vector3 v) { return {v.x, 0, v.z}; }
/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 v);
float AngleBetween(Vector3 a, Vector3 b);

/// Turns about Z, then X, then Y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that turns +Z to `forward`; no rotation for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::up);
/// Turns the shortest way, with `t` limited to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float AngleBetween(Quaternion a, Quaternion b);

Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale);

/// An axis-aligned box; empty until something is added to it.
struct Bounds {
    Vector3 min{infinity};
    Vector3 max{-infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Add(Vector3 point);
    void Add(const Bounds& other);
    /// The box round this one after a transformation.
    Bounds Transformed(const Matrix& matrix) const;
};

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
};

}  // namespace scrap
