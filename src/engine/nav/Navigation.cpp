/*
 * Finds the spots of the mesh that belong to points in space and puts the questions to
 * `NavWorld::Current`, so each answer counts the obstacles as they are now.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/Crowd.h"
#include "engine/nav/NavWorld.h"

namespace scrap::Navigation {
namespace {

/// A path's corners lie on the mesh's very edge, where a ray may go either way.
constexpr float edgeTolerance = 0.02f;

// Both ends are drawn in by the tolerance: a walk from x 0 to x 10 is tested from 0.02 to 9.98.
bool CanWalkStraight(const NavWorld& world, Vector3 from, Vector3 to) {
    const auto start = world.Nearest(MoveTowards(from, to, edgeTolerance), 1);
    return start && !world.Blocked(*start, MoveTowards(to, from, edgeTolerance));
}

}  // namespace

std::vector<Vector3> PathCorners(Vector3 from, Vector3 to) {
    const NavWorld& world = NavWorld::Current();
    const auto start = world.Nearest(from, NavWorld::footingReach);
    const auto path = start ? world.FindPath(*start, to) : std::nullopt;
    if (!path) return {};

    std::vector<Vector3> corners;
    for (const Vector3& corner : world.Corners(start->position, *path)) {
        // Where tiles meet, the search leaves bends that no wall calls for.
        while (corners.size() >= 2 && CanWalkStraight(world, corners[corners.size() - 2], corner)) corners.pop_back();
        // The loop above needs two corners to drop one, so the first, the start, always stays.
        corners.push_back(corner);
    }
    return corners;
}

std::optional<Vector3> Sample(Vector3 point, float maxDistance) {
    const auto spot = NavWorld::Current().Nearest(point, maxDistance);
    return spot ? std::optional(spot->position) : std::nullopt;
}

std::optional<Vector3> Raycast(Vector3 from, Vector3 to) {
    const NavWorld& world = NavWorld::Current();
    const auto start = world.Nearest(from, NavWorld::footingReach);
    // Only the sideways distance counts here: a point above the floor is on the mesh, one more
    // than 0.02 beside it is not.
    if (!start || Length(Flattened(start->position - from)) > edgeTolerance) return from;
    if (Length(Flattened(to - from)) <= edgeTolerance) return {};
    const auto share = world.Blocked(*start, to);
    if (!share) return {};
    // A share of 0.25 on the way from x 2 to x 10 gives x 4, at the height of the start.
    return Lerp(start->position, {to.x, start->position.y, to.z}, *share);
}

void Update() { Crowd::Get().Update(); }

}  // namespace scrap::Navigation
