#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

/// Questions about the navigation mesh of the loaded `NavSurface`, with its obstacles as they stand now.
namespace scrap::Navigation {

/// The corners of the shortest way, both ends included. When the goal cannot be reached the way ends as
/// near to it as it can; when either end is far from the mesh there are no corners.
std::vector<Vector3> PathCorners(Vector3 from, Vector3 to);
/// The nearest point of the mesh, if there is one within `maxDistance`.
std::optional<Vector3> Sample(Vector3 point, float maxDistance);
/// Where a straight walk meets the mesh's edge; nothing when the way is free. Heights do not count, so a
/// vertical ray from the mesh is free. A ray from off the mesh is blocked at its start.
std::optional<Vector3> Raycast(Vector3 from, Vector3 to);

/// Moves the agents. Only the engine calls it.
void Update();

}  // namespace scrap::Navigation
