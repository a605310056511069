/*
 * Turns one 64-bit state into integers, floats, points and rotations; each draw steps that state
 * through Next, so an added or dropped draw shifts whatever follows on the same stream.
 */
#include "engine/core/Random.h"

#include "engine/core/RunLocal.h"

namespace scrap {

std::uint32_t RandomStream::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomStream::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing, so the state stays where it was.
    if (max <= min) return min;
    // The span is taken in 64 bits, since max - min can overflow an int.
    return static_cast<int>(min + Next() % (std::int64_t{max} - min));
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * pi);
    // The square root spreads points evenly over the area; a plain radius would crowd them at the
    // centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * pi);
    const float radius = std::sqrt(std::max(1 - height * height, 0.0f));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vector3 RandomStream::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quaternion RandomStream::Rotation() {
    const Quaternion aim = LookRotation(OnUnitSphere());
    return aim * AngleAxis(Range(0.0f, 360.0f), Axis::forward);
}

RandomStream& Random() { return RunLocal<RandomStream>(); }

}  // namespace scrap
