#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Shape.h"

struct rcCompactHeightfield;

namespace scrap {

class NavSurface;

/// A collider as the bake sees it.
struct NavSolid {
    Shape shape;
    bool isFloor;
};

/// The measures that all tiles of a mesh share.
struct NavGrid {
    static constexpr int tileCells = 64;
    static constexpr float cellHeight = 0.05f;

    NavGrid(const NavSurface& surface, const Bounds& floors);

    float TileSize() const { return tileCells * cellSize; }

    float cellSize;
    float agentRadius;
    float agentHeight;
    float stepHeight;
    float maxSlope;
    Vector3 origin;
    float top;
    Vector2Int tileCount;
};

/// One square of the mesh. It keeps its baked floor as a height field, from which it makes polygons anew
/// whenever the obstacles on it change.
class NavTile {
public:
    /// In Detour's form; whoever takes it frees it. Null when nothing can be walked on.
    struct Polygons {
        unsigned char* data = nullptr;
        int size = 0;
    };

    NavTile(const NavGrid& measures, Vector2Int gridPlace, const std::vector<NavSolid>& solids);

    Vector2Int Place() const { return place; }
    bool HasFloor() const { return floor != nullptr; }
    /// Picks the obstacles that stand on it; true when its polygons have to be built.
    bool TakeObstacles(const std::vector<Shape>& all);
    Polygons Build();

private:
    void Carve(const Shape& obstacle);

    NavGrid grid;
    Vector2Int place;
    /// The cells round it that it needs to see to meet its neighbours cleanly.
    int border;
    Bounds bounds;
    std::shared_ptr<rcCompactHeightfield> floor;
    std::vector<unsigned char> uncarvedAreas;
    std::vector<Shape> obstacles;
    bool built = false;
};

}  // namespace scrap
