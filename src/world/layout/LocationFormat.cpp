/*
 * Expands a location file into scene objects: first one for the location as a whole, then one for
 * each tile. The file is parsed into a LocationLayout up front, because walls and tile plans
 * depend on neighbouring cells. Each tile then gets a TilePlan, whose finished lists are moved
 * into the child objects of the tile prefab.
 */
#include "world/layout/LocationFormat.h"

#include "engine/scene/Scene.h"
#include "world/layout/Theme.h"
#include "world/layout/TilePlan.h"

namespace scrap {
namespace {

Json Point(Vector3 point) { return WriteValue(point, WriteMode::Inspect); }

Json Instance(const char* prefab, Json::Members args) {
    return Json::Members{{"prefab", prefab}, {"args", std::move(args)}};
}

/// Walls round the open water, where no tile's own wall stands, keep a boat within it.
Json::Array WaterWalls(const LocationLayout& layout) {
    Json::Array walls;
    for (const Vector2Int& cell : layout.water) {
        for (const Side& side : allSides) {
            const Vector2Int next = cell + side.step;
            // A side gets a wall only where neither water nor a tile follows. A water cell with
            // water to the west and a tile to the east is walled to the north and south.
            if (!layout.IsWater(next) && !layout.TileAt(next)) walls.push_back(WallAt(CenterOfCell(cell), side));
        }
    }
    return walls;
}

Json DescribeLocation(const LocationLayout& layout) {
    Bounds extent;
    // Only tile centres count, so water cells do not pull the centre: tiles centred at x = 0 and x
    // = 24 give 12.
    for (const TileLayout& tile : layout.tiles) extent.Add(tile.Center());
    Json description = Instance("prefabs/world/location", {{"location", NameOf(layout.key)},
                                                           {"environment", layout.environment},
                                                           {"beyond", layout.beyond},
                                                           {"center", Point(extent.Center())},
                                                           {"walls", WaterWalls(layout)}});
    description["components"]["LocationController"]["regionAttackSpawnTile"] = "/" + NameOf(layout.attackSpawn);
    return description;
}

Json DescribeTile(const LocationLayout& layout, const TileLayout& tile) {
    // The plan is complete only after both calls below; spawn and the lists are read from it
    // afterwards.
    TilePlan plan(layout, tile);
    PlaceThings(plan);
    PlaceScenery(plan);

    Json description = Instance("prefabs/world/tile", {{"key", NameOf(tile.key)},
                                                       {"openInStart", tile.openInStart},
                                                       {"spawn", Point(plan.spawn)},
                                                       {"steps", Theme::Load(tile.theme).steps}});
    description["position"] = Point(tile.Center());
    // Moves the list out of the plan, so each list can be filled in only once.
    const auto fill = [&](const char* path, Json::Array& children) {
        description["overrides"][path]["children"] = std::move(children);
    };
    fill("Walls", plan.walls);
    fill("Scenery/Ground", plan.ground);
    fill("Scenery/Houses", plan.houses);
    fill("Scenery/Decoration", plan.decoration);
    fill("Things", plan.interactable);
    fill("Characters", plan.characters);
    // These become children of the tile itself rather than of one of the prefab's inner objects.
    description["children"] = std::move(plan.permanent);
    return description;
}

}  // namespace

Json ExpandLocation(const Json& file) {
    const LocationLayout layout = LocationLayout::Parse(file);
    Json scene;
    scene["objects"].Append(DescribeLocation(layout));
    for (const TileLayout& tile : layout.tiles) {
        try {
            scene["objects"].Append(DescribeTile(layout, tile));
        } catch (const DataError& error) {
            // Adds the tile's name and passes the error on, so one bad tile fails the whole
            // location.
            RethrowIn(NameOf(tile.key), error);
        }
    }
    return scene;
}

void AddLocationFormat() { Scenes::AddFormat("locations", ExpandLocation); }

}  // namespace scrap
