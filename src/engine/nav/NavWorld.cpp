/*
 * Keeps the Detour mesh of one surface in step with its obstacles and finds paths on it. `Bake`
 * makes only the tiles' floors and an empty mesh; the polygons come when `Current` finds the
 * change flag set and lets `RebuildTiles` renew the tiles that ask for it. Questions therefore go
 * through `Current`, as the mesh from `Get` may lag behind. A path is first a chain of polygons,
 * from which `Corners` then draws the bends.
 */
#include "engine/nav/NavWorld.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/core/RunLocal.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"

namespace scrap {
namespace {

// With Detour's 32-bit references, 4096 tiles take 12 bits and 1024 polygons take 10. That leaves
// 10 for the salt, the fewest that `init` accepts, so neither limit can grow alone.
constexpr int maxTiles = 4096;
constexpr int maxPolygonsPerTile = 1024;
constexpr int maxSearchNodes = 8192;
constexpr int maxCorners = 256;
constexpr float goalReach = 50;

}  // namespace

NavWorld& NavWorld::Get() { return RunLocal<NavWorld>(); }

NavWorld& NavWorld::Current() {
    NavWorld& world = Get();
    // The flag falls before the work starts, so a rebuild that fails is not repeated at each
    // question but waits for the next change.
    if (std::exchange(world.obstaclesChanged, false)) Errors::Guard(world.surface, [&] { world.RebuildTiles(); });
    return world;
}

void NavWorld::Bake(const NavSurface& source, const std::vector<NavSolid>& solids) {
    Clear();
    Bounds floors;
    for (const NavSolid& solid : solids) {
        if (solid.isFloor) floors.Add(solid.shape.GetBounds());
    }
    // Without floors there is no mesh: `Nearest` then finds nothing, and `RebuildTiles` has no
    // tile for which it would need one.
    if (floors.IsEmpty()) return;

    const NavGrid grid(source, floors);
    const int tileCount = std::max(grid.tileCount.x * grid.tileCount.y, 1);
    if (tileCount > maxTiles) throw DataError("the floors reach too far for one navigation mesh");
    for (int z = 0; z < grid.tileCount.y; ++z) {
        for (int x = 0; x < grid.tileCount.x; ++x) {
            NavTile tile(grid, {x, z}, solids);
            if (tile.HasFloor()) tiles.push_back(std::move(tile));
        }
    }

    const Vector3 origin = grid.origin;
    const dtNavMeshParams params{
        {origin.x, origin.y, origin.z}, grid.TileSize(), grid.TileSize(), tileCount, maxPolygonsPerTile};
    mesh.emplace().init(&params);
    // The query keeps this pointer into the optional, so each new mesh needs a new `init`.
    query.init(&*mesh, maxSearchNodes);
    surface = &source;
    // The polygons wait for the first question, by when the scene has set its obstacles.
    obstaclesChanged = true;
}

// A surface that a later bake has replaced can be dropped without touching the mesh in use.
void NavWorld::Drop(const NavSurface& source) {
    if (surface == &source) Clear();
}

// The query still points at the mesh that is gone, which is why `Nearest` looks at `mesh` before
// it asks.
void NavWorld::Clear() {
    surface = nullptr;
    tiles.clear();
    mesh.reset();
    ++version;
}

void NavWorld::Add(const NavObstacle& obstacle) {
    obstacles.push_back(&obstacle);
    NoteObstacleChange();
}

void NavWorld::Remove(const NavObstacle& obstacle) {
    std::erase(obstacles, &obstacle);
    NoteObstacleChange();
}

void NavWorld::RebuildTiles() {
    std::vector<Shape> boxes;
    for (const NavObstacle* obstacle : obstacles) {
        const Object& object = obstacle->GetObject();
        const Shape box = Shape::Box(object.TransformPoint(obstacle->Center()), object.Rotation(),
                                     obstacle->Size() * object.WorldScale());
        // Leaves out specks: a half size of 0.02 on each axis has length 0.035, less than the 0.05
        // of a cell's height.
        if (Length(box.half) > NavGrid::cellHeight) boxes.push_back(box);
    }
    for (NavTile& tile : tiles) {
        if (!tile.TakeObstacles(boxes)) continue;
        ++version;
        // The old tile has to go first, since Detour refuses a second one at the same place. Where
        // there is none yet, the reference is 0 and nothing is removed.
        mesh->removeTile(mesh->getTileRefAt(tile.Place().x, tile.Place().y, 0), nullptr, nullptr);
        const auto [data, size] = tile.Build();
        // The flag gives the data to the mesh, but only if the tile is accepted; after a failure
        // it still has to be freed here. Null data leaves the place empty.
        if (data && dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            throw std::runtime_error("a tile does not fit into the navigation mesh");
        }
    }
}

std::optional<NavSpot> NavWorld::Nearest(Vector3 point, float maxDistance) const {
    constexpr float widestSearch = 1000;
    if (!mesh) return {};
    maxDistance = std::min(maxDistance, widestSearch);
    // A wide search visits every polygon, so it starts narrow.
    for (float reach = 1;; reach *= 4) {
        const Vector3 extent(std::min(reach, maxDistance));
        NavSpot spot;
        query.findNearestPoly(&point.x, &extent.x, &filter, &spot.polygon, &spot.position.x);
        // The search covers a box, whose corners lie farther off than `extent.x`. A find out there
        // is not accepted, as a nearer point may lie just outside a face. For a distance of 10 the
        // reaches are 1, 4 and 10.
        if (spot.polygon && Distance(spot.position, point) <= extent.x) return spot;
        if (!(reach < maxDistance)) return {};
    }
}

std::optional<NavPath> NavWorld::FindPath(const NavSpot& start, Vector3 goal) const {
    auto end = Nearest(goal, goalReach);
    if (!end) return {};
    auto polygons = PolygonsBetween(start, *end);
    // Detour's chain ends at the polygon nearest to the goal when it cannot get there. The end is
    // then moved to what can be reached, and the chain is sought again to match it.
    if (!polygons.empty() && polygons.back() != end->polygon) {
        end = PressTowards(polygons.back(), end->position);
        polygons = PolygonsBetween(start, *end);
    }
    if (polygons.empty()) return {};
    return NavPath{std::move(polygons), end->position};
}

std::vector<dtPolyRef> NavWorld::PolygonsBetween(const NavSpot& start, const NavSpot& end) const {
    std::vector<dtPolyRef> polygons(maxPathLength - 1);
    int length = 0;
    // The search measures between the middles of edges, so over open ground it may miss the straight way.
    float freeShare = 0;
    query.raycast(start.polygon, &start.position.x, &end.position.x, &filter, &freeShare, nullptr, polygons.data(),
                  &length, Count(polygons));
    // A ray stopped by a wall ends in some other polygon; the full search then overwrites its
    // chain in the same buffer.
    if (length == 0 || polygons[length - 1] != end.polygon) {
        query.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter, polygons.data(),
                       &length, Count(polygons));
    }
    polygons.resize(length);
    return polygons;
}

NavSpot NavWorld::PressTowards(dtPolyRef polygon, Vector3 goal) const {
    constexpr int maxVisited = 48;
    Vector3 start;
    // The walk along the surface has to begin on the polygon, so the goal is first brought to its
    // closest point there.
    query.closestPointOnPoly(polygon, &goal.x, &start.x, nullptr);
    std::array<dtPolyRef, maxVisited> visited;
    int count = 0;
    Vector3 reached;
    query.moveAlongSurface(polygon, &start.x, &goal.x, &filter, &reached.x, visited.data(), &count, maxVisited);
    return count > 0 ? NavSpot{visited[count - 1], reached} : NavSpot{polygon, start};
}

std::vector<Vector3> NavWorld::Corners(Vector3 start, const NavPath& path) const {
    std::vector<Vector3> corners(maxCorners);
    int count = 0;
    query.findStraightPath(&start.x, &path.end.x, path.polygons.data(), Count(path.polygons), &corners[0].x, nullptr,
                           nullptr, &count, maxCorners);
    corners.resize(count);
    return corners;
}

std::optional<float> NavWorld::Blocked(const NavSpot& start, Vector3 goal) const {
    dtRaycastHit hit{};
    query.raycast(start.polygon, &start.position.x, &goal.x, &filter, 0, &hit);
    // Detour sets `t` to the largest float when no wall is hit, so only a value below 1 is a share
    // of the way.
    return hit.t < 1 ? std::optional(hit.t) : std::nullopt;
}

}  // namespace scrap
