#pragma once

#include <vector>

#include "engine/core/Table.h"
#include "engine/scene/Object.h"
#include "regions/RegionTypes.h"
#include "world/LocationKey.h"
#include "world/TileKey.h"

namespace scrap {

class BossMarker;
class MapTileController;
class RegionTeleporterButton;

/// The zone that one boss guards.
struct BossOutlineData {
    std::vector<Ref<MapTileController>> tiles;
    /// Where the map's content must stand to show the zone in the middle.
    Ref<Object> zoneCenter;
    Ref<BossMarker> bossMarker;
    TileKey bossTile{};
};

/// A further piece of the map that appears together with a tile.
struct AppendixTile {
    Ref<MapTileController> appendixTile;
    TileKey appendixeKey{};
};

/// Everything that lies on the world map.
struct MapParts {
    using Zones = Table<RegionDefendersType, BossOutlineData>;

    Table<TileKey, Ref<MapTileController>> tiles;
    Table<TileKey, AppendixTile> appendixTiles;
    Table<LocationKey, Ref<RegionTeleporterButton>> teleports;
    Table<RegionType, Zones> bossOutlines;
};

}  // namespace scrap
