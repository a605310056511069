/*
 * Builds one square tile of the navigation mesh with Recast and packs it for Detour. The
 * constructor does the part that obstacles don't affect: it turns nearby solids into columns of
 * cells, filters them by headroom and step height, and keeps a copy of the walkable areas. Taking
 * obstacles tells whether those of this tile have changed. Each build then starts from the copied
 * areas, carves the obstacles out and makes the polygons, so it can be repeated without the
 * solids.
 */
#include "engine/nav/NavTile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/nav/NavSurface.h"

namespace scrap {
namespace {

constexpr float maxEdgeError = 1.1f;
// Counted in cells: with cells of 0.2, 16 of them cover 0.64 square metres. Smaller islands are
// dropped unless they touch the tile's border, where they may go on in the next tile.
constexpr int minIslandCells = 16;
constexpr int mergedRegionCells = 200;
constexpr float detailSpacing = 1.2f;
constexpr unsigned short walkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be built");
}

// Rounds to the nearest, as a quotient like 0.4 / 0.2 may come out just below 2 and would be cut
// to 1.
int CellsOf(float length, float cell) { return RoundToInt(length / cell); }

/// Where a vertical line runs through a box.
struct Column {
    float bottom = -infinity;
    float top = infinity;
    /// The upward part of the normal at the top.
    float flatness = 0;
};

// Each axis of the box allows a range of heights on the line, and the column is what all three
// ranges share. For a level box with its centre at height 2 and a half height of 1, `start` is -2
// and `rise` is 1, which gives 1 to 3.
std::optional<Column> ColumnThrough(const Shape& box, float x, float z) {
    const Vector3 offset{x - box.center.x, -box.center.y, z - box.center.z};
    Column column;
    for (int i = 0; i < 3; ++i) {
        const float start = glm::dot(offset, box.axes[i]);
        const float rise = box.axes[i].y;
        // Along a level axis, height changes nothing: the line is between the two faces everywhere
        // or nowhere, and dividing by `rise` would blow up.
        if (std::abs(rise) < 1e-4f) {
            if (std::abs(start) > box.half[i]) return {};
            continue;
        }
        const float reach = box.half[i] / std::abs(rise);
        column.bottom = std::max(column.bottom, -start / rise - reach);
        const float top = -start / rise + reach;
        // The face that ends the column is the one stood on, so its axis gives the slope: 1 when
        // level, about 0.71 at 45 degrees.
        if (top < column.top) column = {column.bottom, top, std::abs(rise)};
    }
    return column.bottom <= column.top ? std::optional(column) : std::nullopt;
}

/// A box round the shape, thick enough not to slip between the cells' centres or to leave a seam open.
Shape BakedBox(const Shape& shape, float cellSize) {
    Shape box{Shape::Kind::Box, shape.center, shape.axes, shape.half + shape.radius};
    for (int i = 0; i < 3; ++i) {
        // Applies to the axes that lie rather flat. With cells of 0.2 the half width is at least
        // 0.142, just over half a cell's diagonal, so a wall 0.05 thick still covers cell centres
        // however it is turned.
        if (std::abs(box.axes[i].y) < 0.5f) box.half[i] = std::max(box.half[i] + 0.01f, cellSize * 0.71f);
    }
    return box;
}

/// Fills the solid's whole volume, so that no floor is left inside a building.
void Rasterise(const NavSolid& solid, const NavGrid& grid, rcHeightfield& field) {
    const Shape box = BakedBox(solid.shape, grid.cellSize);
    const Vector3 corner{field.bmin[0], field.bmin[1], field.bmin[2]};
    const glm::ivec3 first = glm::max((box.GetBounds().min - corner) / field.cs, 0.0f);
    const glm::ivec3 last = glm::min((box.GetBounds().max - corner) / field.cs, field.width - 1.0f);
    // The small allowance lets a slope of exactly `maxSlope` pass despite rounding.
    const float flatEnough = std::cos(glm::radians(grid.maxSlope)) - 1e-4f;
    const auto level = [&](float y) { return std::clamp<float>((y - corner.y) / field.ch, 0, RC_SPAN_MAX_HEIGHT); };
    rcContext context(false);
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const auto column = ColumnThrough(box, corner.x + (x + 0.5f) * field.cs, corner.z + (z + 0.5f) * field.cs);
            if (!column) continue;
            // A span must be at least one cell high. A plate from level 2.2 to 2.4 gets the top 2
            // and the bottom 1.
            const int top = std::max(RoundToInt(level(column->top)), 1);
            const int bottom = std::min(static_cast<int>(level(column->bottom)), top - 1);
            const bool walkable = solid.isFloor && column->flatness >= flatEnough;
            // The final 1 is in cells: where merged spans end that close to each other, the
            // walkable area wins.
            Require(rcAddSpan(&context, field, x, z, bottom, top, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1));
        }
    }
}

NavTile::Polygons Pack(rcPolyMesh& polygons, rcPolyMeshDetail& detail, const NavGrid& grid, Vector2Int place) {
    // Detour's standard filter passes over polygons without a flag.
    std::fill_n(polygons.flags, polygons.npolys, walkableFlag);
    // Recast lifts the detail by a cell, which would make agents hover.
    for (int i = 0; i < detail.nverts; ++i) detail.verts[i * 3 + 1] -= NavGrid::cellHeight;

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.tileX = place.x;
    params.tileY = place.y;
    // Recast has already taken the border off these bounds, so neighbouring tiles meet edge to
    // edge.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = grid.agentHeight;
    params.walkableRadius = grid.agentRadius;
    params.walkableClimb = grid.stepHeight;
    params.cs = grid.cellSize;
    params.ch = NavGrid::cellHeight;

    NavTile::Polygons packed;
    Require(dtCreateNavMeshData(&params, &packed.data, &packed.size));
    return packed;
}

}  // namespace

// Floors whose lowest corner is (-3.4, 0, 2.7) put the origin at (-4, -1, 2). The top leaves an
// agent's height above the highest floor, so that what hangs there still counts as a ceiling.
NavGrid::NavGrid(const NavSurface& surface, const Bounds& floors)
    : cellSize(surface.cellSize),
      agentRadius(surface.agentRadius),
      agentHeight(surface.agentHeight),
      stepHeight(surface.stepHeight),
      maxSlope(surface.maxSlope),
      // On whole metres, so that floors of round measures lie exactly on cells.
      origin(glm::floor(floors.min) - Axis::up),
      top(floors.max.y + agentHeight),
      tileCount(glm::ceil(Vector2(floors.max.x - origin.x, floors.max.z - origin.z) / TileSize())) {}

NavTile::NavTile(const NavGrid& measures, Vector2Int gridPlace, const std::vector<NavSolid>& solids)
    : grid(measures), place(gridPlace), border(CellsOf(grid.agentRadius, grid.cellSize) + 3) {
    const int width = NavGrid::tileCells + 2 * border;
    // The border reaches into the neighbours, so that erosion at the tile's edge sees the walls
    // beyond it. A radius of 0.4 with cells of 0.2 makes it 2 + 3 = 5 cells wide.
    bounds.min =
        grid.origin + Vector3(place.x, 0, place.y) * grid.TileSize() - Vector3(border, 0, border) * grid.cellSize;
    bounds.max = {bounds.min.x + width * grid.cellSize, grid.top, bounds.min.z + width * grid.cellSize};

    std::vector<const NavSolid*> near;
    for (const NavSolid& solid : solids) {
        if (solid.shape.GetBounds().Intersects(bounds)) near.push_back(&solid);
    }
    if (std::none_of(near.begin(), near.end(), [](const NavSolid* solid) { return solid->isFloor; })) return;

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, width, &bounds.min.x, &bounds.max.x, grid.cellSize,
                                NavGrid::cellHeight));
    for (const NavSolid* solid : near) Rasterise(*solid, grid, *field);

    const int headroom = CellsOf(grid.agentHeight, NavGrid::cellHeight);
    const int climb = CellsOf(grid.stepHeight, NavGrid::cellHeight);
    // This goes first: it makes low solids on a floor walkable as steps, and the headroom filter
    // then also tests those.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);
    floor.reset(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, headroom, climb, *field, *floor));
    // Carving and erosion overwrite the areas in place, so each build needs this copy to start
    // from.
    uncarvedAreas.assign(floor->areas, floor->areas + floor->spanCount);
}

bool NavTile::TakeObstacles(const std::vector<Shape>& all) {
    std::vector<Shape> own;
    for (const Shape& obstacle : all) {
        if (obstacle.GetBounds().Intersects(bounds)) own.push_back(obstacle);
    }
    // Before the first build the answer is true even without obstacles, or the tile would never
    // get its mesh.
    if (built && own == obstacles) return false;
    obstacles = std::move(own);
    return true;
}

void NavTile::Carve(const Shape& obstacle) {
    const Shape box = BakedBox(obstacle, grid.cellSize);
    const Vector3 right = box.axes[0] * box.half.x;
    const Vector3 ahead = box.axes[2] * box.half.z;
    const Vector3 corners[] = {box.center - right - ahead, box.center - right + ahead, box.center + right + ahead,
                               box.center + right - ahead};
    const Bounds extent = box.GetBounds();
    rcContext context(false);
    // The marked range starts an agent's height below the box, where a head would hit it. For a
    // height of 1.8 and a box from 2.5 to 3.5 it is 0.7 to 3.5: a floor at 0 stays open, one at 1
    // is closed.
    rcMarkConvexPolyArea(&context, &corners[0].x, 4, extent.min.y - grid.agentHeight, extent.max.y, RC_NULL_AREA,
                         *floor);
}

NavTile::Polygons NavTile::Build() {
    built = true;
    std::copy(uncarvedAreas.begin(), uncarvedAreas.end(), floor->areas);
    for (const Shape& obstacle : obstacles) Carve(obstacle);
    if (std::count(floor->areas, floor->areas + floor->spanCount, RC_WALKABLE_AREA) == 0) return {};

    rcContext context(false);
    // Erosion comes after carving, so that agents keep their radius from obstacles as well as from
    // walls.
    Require(rcErodeWalkableArea(&context, CellsOf(grid.agentRadius, grid.cellSize), *floor));
    Require(rcBuildDistanceField(&context, *floor));
    Require(rcBuildRegions(&context, *floor, border, minIslandCells, mergedRegionCells));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // The 0 sets no limit to the length of an edge, so long walls aren't split.
    Require(rcBuildContours(&context, *floor, maxEdgeError, 0, *contours));
    if (contours->nconts == 0) return {};

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // An empty tile is a valid result, but Detour refuses to pack one, which would end in an
    // exception.
    if (polygons->npolys == 0) return {};
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *floor, detailSpacing, NavGrid::cellHeight, *detail));
    return Pack(*polygons, *detail, grid, place);
}

}  // namespace scrap
