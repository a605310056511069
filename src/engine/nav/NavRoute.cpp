/*
 * Keeps an agent's place and path in a Detour corridor, a chain of polygons from where it stands
 * to its goal. Anchoring sets the start, planning fills in the chain, and each slide moves the
 * start along it; after planning or sliding, the next corner and the remaining distance are worked
 * out again.
 */
#include "engine/nav/NavRoute.h"

#include <utility>

#include "engine/core/Lists.h"
#include "engine/nav/NavWorld.h"

namespace scrap {
namespace {

constexpr int cornersAhead = 16;
constexpr float shortcutRange = 20;

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

NavRoute::NavRoute() { corridor.init(NavWorld::maxPathLength); }

bool NavRoute::Anchor(Vector3 objectPosition) {
    const NavWorld& world = NavWorld::Current();
    if (anchor == objectPosition && meshVersion == world.Version()) return onMesh;
    anchor = objectPosition;
    meshVersion = world.Version();
    const auto spot = world.Nearest(objectPosition, NavWorld::footingReach);
    onMesh = spot.has_value();
    if (spot) corridor.reset(spot->polygon, &spot->position.x);
    if (spot && goal) {
        // The goal outlives a changed mesh or a moved object: the path is planned again from the
        // new place.
        Plan();
    } else {
        ClearGoal();
    }
    return onMesh;
}

void NavRoute::Reset() {
    anchor.reset();
    onMesh = false;
    ClearGoal();
}

Vector3 NavRoute::Position() const { return ToVector(corridor.getPos()); }

void NavRoute::Slide(Vector3 offset) {
    NavWorld& world = NavWorld::Get();
    const Vector3 wanted = Position() + offset;
    corridor.movePosition(&wanted.x, world.Query(), world.Filter());
    if (goal) {
        LookAhead();
    } else {
        // Sliding adds the polygons that it crosses to the corridor; without a goal they are cut
        // back to the one underfoot.
        ClearGoal();
    }
}

void NavRoute::SetGoal(Vector3 point) {
    // Keeps the point as it was asked for, not the path's end, so a later plan on a changed mesh
    // may come nearer to it.
    goal = point;
    Plan();
}

void NavRoute::ClearGoal() {
    goal.reset();
    remaining = 0;
    if (!onMesh) return;
    const Vector3 position = Position();
    corridor.reset(corridor.getFirstPoly(), &position.x);
}

void NavRoute::Plan() {
    const auto path = NavWorld::Get().FindPath({corridor.getFirstPoly(), Position()}, *goal);
    if (!path) return ClearGoal();
    corridor.setCorridor(&path->end.x, path->polygons.data(), Count(path->polygons));
    LookAhead();
}

void NavRoute::LookAhead() {
    NavWorld& world = NavWorld::Get();
    std::array<Vector3, cornersAhead> corners;
    std::array<unsigned char, cornersAhead> flags;
    std::array<dtPolyRef, cornersAhead> polygons;
    const int count =
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), cornersAhead, world.Query(), world.Filter());

    const Vector3 end = ToVector(corridor.getTarget());
    nextCorner = count > 0 ? corners[0] : end;
    remaining = 0;
    Vector3 point = Position();
    for (int i = 0; i < count; ++i) remaining += Distance(std::exchange(point, corners[i]), corners[i]);
    // Beyond `cornersAhead` corners the rest counts as a straight line. If the last corner is the
    // end, this adds nothing.
    if (count > 0) remaining += Distance(point, end);
    // Shortens the corridor where the corner after the next is in straight reach; the corners read
    // above stay as they are until the next call.
    if (count > 1) corridor.optimizePathVisibility(&corners[1].x, shortcutRange, world.Query(), world.Filter());
}

}  // namespace scrap
