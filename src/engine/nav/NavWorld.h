#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/nav/NavTile.h"

// Only for the sources of this folder.
namespace scrap {

class NavObstacle;

/// A point of the mesh.
struct NavSpot {
    dtPolyRef polygon = 0;
    Vector3 position{0};
};

/// A chain of polygons, and the point of the last one at which the way ends.
struct NavPath {
    std::vector<dtPolyRef> polygons;
    Vector3 end{0};
};

/// The mesh in use and the obstacles on it.
class NavWorld {
public:
    static constexpr int maxPathLength = 1024;
    /// How far from the mesh a walker may stand.
    static constexpr float footingReach = 3;

    static NavWorld& Get();
    /// With the mesh brought up to date with the obstacles: the one to ask.
    static NavWorld& Current();

    void Bake(const NavSurface& source, const std::vector<NavSolid>& solids);
    void Drop(const NavSurface& source);

    void Add(const NavObstacle& obstacle);
    void Remove(const NavObstacle& obstacle);
    void NoteObstacleChange() { obstaclesChanged = true; }

    /// Changes whenever polygons come or go.
    int Version() const { return version; }
    std::optional<NavSpot> Nearest(Vector3 point, float maxDistance) const;
    /// Leads as near to `goal` as it can; nothing when the goal is far from any mesh.
    std::optional<NavPath> FindPath(const NavSpot& start, Vector3 goal) const;
    std::vector<Vector3> Corners(Vector3 start, const NavPath& path) const;
    /// The share of the straight way that is free; nothing when all of it is.
    std::optional<float> Blocked(const NavSpot& start, Vector3 goal) const;

    dtNavMeshQuery* Query() { return &query; }
    const dtQueryFilter* Filter() const { return &filter; }

private:
    /// Stops short when there is no way.
    std::vector<dtPolyRef> PolygonsBetween(const NavSpot& start, const NavSpot& end) const;
    /// The spot on or near a polygon that is closest to a goal out of reach.
    NavSpot PressTowards(dtPolyRef polygon, Vector3 goal) const;
    void Clear();
    void RebuildTiles();

    const NavSurface* surface = nullptr;
    std::vector<NavTile> tiles;
    std::optional<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<const NavObstacle*> obstacles;
    bool obstaclesChanged = false;
    int version = 0;
};

}  // namespace scrap
