#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace scrap {

/// A well-mixed hash: art uses it in place of the game's randomness, which it must not disturb.
constexpr uint32_t Scramble(uint32_t value) {
    value = (value ^ (value >> 16) ^ 0x9e3779b9u) * 0x7feb352du;
    value = (value ^ (value >> 15)) * 0x846ca68bu;
    return value ^ (value >> 16);
}

/// A number from 0 to 1 that depends on `key` alone.
constexpr float HashToUnit(uint32_t key) { return float(Scramble(key) >> 8) / float(1 << 24); }

/// Smooth noise from 0 to 1 with `cells` bumps across the unit square, repeating beyond it.
inline float TilingNoise(Vector2 point, int cells) {
    const Vector2 scaled = glm::fract(point) * float(cells);
    const glm::ivec2 cell(scaled);
    const Vector2 weight = glm::smoothstep(Vector2(0), Vector2(1), scaled - Vector2(cell));
    const auto corner = [&](int x, int y) {
        return HashToUnit((cell.x + x) % cells + Scramble((cell.y + y) % cells + cells * 64));
    };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), weight.x), glm::mix(corner(0, 1), corner(1, 1), weight.x),
                    weight.y);
}

}  // namespace scrap
