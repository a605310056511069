#pragma once

#include <array>

#include "engine/core/Math.h"

namespace scrap {

/// The side of a tile, and of every cell of a location's map.
constexpr float tileSize = 12;
constexpr float halfTile = tileSize / 2;

/// One of the four sides of a cell. North is +Z, away from the camera.
struct Side {
    char letter;
    Vector2Int step;
    /// Turns +Z towards this side.
    float yaw;

    Vector3 Outwards() const { return Vector3(step.x, 0, step.y); }
};

inline const std::array<Side, 4> allSides{
    {{'N', {0, 1}, 0}, {'E', {1, 0}, 90}, {'S', {0, -1}, 180}, {'W', {-1, 0}, 270}}};

inline Vector3 CenterOfCell(Vector2Int cell) { return Vector3(cell.x, 0, cell.y) * tileSize; }
inline Vector2Int CellAt(Vector3 point) { return glm::round(Vector2(point.x, point.z) / tileSize); }

/// A rectangle on the ground, as a box that any other such rectangle can meet.
inline Bounds GroundPatch(Vector3 center, Vector2 size) {
    const Vector3 half(size.x / 2, 1, size.y / 2);
    const Vector3 middle(center.x, 0, center.z);
    return {middle - half, middle + half};
}

/// The same, `width` across and from `start` to `end` on the way from a tile's centre to one of its sides.
inline Bounds StripTowards(const Side& side, float width, float start, float end) {
    const Vector2 size = side.step.x == 0 ? Vector2(width, end - start) : Vector2(end - start, width);
    return GroundPatch(side.Outwards() * (start + end) / 2.0f, size);
}

}  // namespace scrap
