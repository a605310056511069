#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace scrap {

/// A small generator that gives the same numbers on every platform. Whatever only shows (particles,
/// scenery) uses one of its own, so that the game runs the same with and without a window.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Next();
    /// 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` for an empty range.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t state;
};

/// The game's own generator, seeded when the application starts: `Random().Range(0, 3)`.
RandomStream& Random();

}  // namespace scrap
