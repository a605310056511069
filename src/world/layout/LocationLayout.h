#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/catalogue/ResourceType.h"
#include "world/LocationKey.h"
#include "world/TileKey.h"
#include "world/layout/Grid.h"
#include "world/layout/Placement.h"

namespace scrap {

/// One tile as its location file describes it.
struct TileLayout {
    /// The centre of its ground, in the world.
    Vector3 Center() const { return CenterOfCell(cell); }
    bool IsOpenedFrom(TileKey other) const;

    TileKey key{};
    /// In the world's grid: x counts east and y north.
    Vector2Int cell{0};
    std::string theme;

    bool openInStart = false;
    /// The tiles that hold a blocker for it.
    std::vector<TileKey> from;
    /// The tile whose blocker opens this one as well.
    std::optional<TileKey> with;
    /// The prefab of its blockers, with their arguments.
    Placement blocker;
    ResourceTable cost;

    std::optional<Vector2> spawn;
    /// The letters of the sides that are walled off from the next tile, and of those with a gap in their wall.
    std::string shut;
    std::string doors;
    /// In place of the theme's number of props.
    std::optional<int> propCount;
    std::vector<Placement> things;
};

/// A location file (docs/locations.md), read and checked, with its tiles placed in the world.
struct LocationLayout {
    /// By content name, such as "locations/slum". Throws `DataError`.
    static LocationLayout Load(const std::string& name);
    static LocationLayout Parse(const Json& file);
    /// Every location of the content. A faulty one is reported and left out.
    static std::vector<LocationLayout> All();

    /// Null when there is none.
    const TileLayout* Find(TileKey tile) const;
    const TileLayout* TileAt(Vector2Int cell) const;
    bool IsWater(Vector2Int cell) const;

    LocationKey key{};
    /// In the file's order; the first is the entrance.
    std::vector<TileLayout> tiles;
    /// The cells of open water, where no land is added and a boat can go.
    std::vector<Vector2Int> water;
    TileKey attackSpawn{};
    /// The model that lies below and around the tiles.
    std::string beyond;
    /// The fields of its `Environment`.
    Json environment;
    int seed = 0;
};

/// The side of `from` that faces `to`; null unless the two lie in one row or column.
const Side* SideFacing(const TileLayout& from, const TileLayout& to);

/// The costs of all locations in the form of the remote configuration's blocker costs, keyed by the tile opened.
/// Throws `DataError` for the first location file that cannot be read.
Json CollectBlockerCosts();

}  // namespace scrap
