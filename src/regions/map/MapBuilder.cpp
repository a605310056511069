/*
 * Turns location layouts into the objects of the world map. The layouts are first shifted onto one
 * common grid, and only then are tiles, water, boss zones and travel buttons placed, because the
 * search for free cells looks at all sheets. Pictures are not painted while building: each tile
 * gets a callback for its first showing and joins a queue that `PaintInTurn` works off over many
 * frames. Those callbacks refer back to `sheets`, which therefore has to outlive `Build`
 * unchanged.
 */
#include "regions/map/MapBuilder.h"

#include "engine/core/Lists.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/serial/Content.h"
#include "framework/registry/Singleton.h"
#include "regions/map/BossMarker.h"
#include "regions/map/MapPictures.h"
#include "regions/map/MapTileController.h"
#include "regions/map/RegionTeleporterButton.h"
#include "world/tiles/LocationData.h"

namespace scrap {
namespace {

/// The screen is narrow, so a travel button rather goes above or below its location than beside it.
const Vector2 travelButtonReluctance{2, 1};
// In cells each way from the middle, so 25 * 25 = 625 cells are looked at.
constexpr int travelButtonReach = 12;
/// A travel button and its name, set this near a boss marker, would cover the marker's caption.
const Vector2Int bossClearance{2, 1};

Vector3 PointOf(Vector2 cell) { return {cell.x, 0, cell.y}; }

/// A boss is a placed prefab whose argument "type", given or by default, is a defender type.
std::optional<RegionDefendersType> DefenderOf(const Placement& thing) {
    const std::string prefab = "prefabs/" + thing.what;
    const Json* params = Content::Exists(prefab) ? Content::Load(prefab).Find("params") : nullptr;
    // A thing whose prefab does not exist or declares no parameters is no boss.
    if (!params) return {};
    // The argument given at the placement wins over the default of the prefab.
    const Json* type = thing.args.Find("type") ? thing.args.Find("type") : params->Find("type");
    return type && type->IsString() ? ParseEnum<RegionDefendersType>(type->AsString()) : std::nullopt;
}

Table<RegionDefendersType, TileKey> BossesOf(const LocationLayout& layout) {
    Table<RegionDefendersType, TileKey> bosses;
    for (const TileLayout& tile : layout.tiles) {
        for (const Placement& thing : tile.things) {
            // The table holds one tile for each defender, so if a defender is placed twice, the
            // tile read last counts.
            if (const auto defender = DefenderOf(thing)) bosses[*defender] = tile.key;
        }
    }
    return bosses;
}

float CellDistance(Vector2Int a, Vector2Int b) { return glm::length(Vector2(a - b)); }

}  // namespace

REGISTER_TYPE(MapBuilder);

void MapBuilder::Describe(Fields<MapBuilder>& fields) {
    FIELDS(locations, regions, tilePrefab, specialTiles, waterPrefab, waterModel, bossMarkerPrefab, travelButtonPrefab,
           enemyTint, zoneCenters);
}

MapParts MapBuilder::Build() {
    // Has to finish for all locations first: water and travel buttons avoid the tiles of every
    // sheet, also of those placed later in the loop.
    LayOutSheets();
    MapParts parts;
    for (int index = 0; index < Count(sheets); ++index) {
        const Sheet& sheet = sheets[index];
        AddTiles(index, parts);
        AddWater(sheet, parts);
        // A location without a region still gets its tiles and water, but no zones and no travel
        // button.
        if (const RegionType* region = regions.Find(sheet.layout.key)) {
            // Looks its tiles up in `parts.tiles`, so `AddTiles` must have run for this sheet.
            parts.bossOutlines[*region] = MakeZones(sheet, parts);
            parts.teleports[sheet.layout.key] = MakeTravelButton(sheet);
        }
    }
    return parts;
}

// Works from the layouts and not from `sheets`, so it does not depend on `Build` having run.
Table<RegionType, std::vector<RegionDefendersType>> MapBuilder::ZoneDefenders() const {
    Table<RegionType, std::vector<RegionDefendersType>> defenders;
    for (const LocationLayout& layout : LocationLayout::All()) {
        const RegionType* region = regions.Find(layout.key);
        if (!region || !Contains(locations, layout.key)) continue;
        for (const auto& [defender, tile] : BossesOf(layout)) defenders[*region].push_back(defender);
    }
    return defenders;
}

/// In the world a location begins on the very tile where the one before it ends; on the map it moves north of that.
void MapBuilder::LayOutSheets() {
    const std::vector<LocationLayout> layouts = LocationLayout::All();
    for (const LocationKey key : locations) {
        const auto layout = std::ranges::find(layouts, key, &LocationLayout::key);
        // A listed location that has no layout is left out, and the next one builds on the sheet
        // before it.
        if (layout == layouts.end()) continue;
        // Starting from the shift of the sheet before keeps the two aligned as in the world. Say
        // that one has shift 2 and a tile at (0, 5), so at (0, 7) on the map. A new tile at (0, 5)
        // would land there too, so the shift rises to 3 and the tile goes to (0, 8).
        Sheet sheet{*layout, sheets.empty() ? Vector2Int(0) : sheets.back().shift, BossesOf(*layout)};
        // Refers to `sheet` itself, so each test sees the shift raised by the step before. The
        // sheet is not in `sheets` yet and cannot collide with its own tiles.
        const auto isCovering = [&](const TileLayout& tile) { return HasTileAt(sheet.CellOf(tile)); };
        while (std::ranges::any_of(layout->tiles, isCovering)) ++sheet.shift.y;
        sheets.push_back(std::move(sheet));
    }
}

// Each sheet is asked in the grid of its own location, hence the shift is taken off the map cell.
bool MapBuilder::HasTileAt(Vector2Int cell) const {
    return std::ranges::any_of(sheets, [&](const Sheet& sheet) { return sheet.layout.TileAt(cell - sheet.shift); });
}

void MapBuilder::AddTiles(int sheetIndex, MapParts& parts) {
    const Sheet& sheet = sheets[sheetIndex];
    for (const TileLayout& tile : sheet.layout.tiles) {
        const Vector2Int cell = sheet.CellOf(tile);
        Object& object = Place(specialTiles.GetOr(tile.key, tilePrefab), cell, "Map_" + NameOf(tile.key));
        auto& mapTile = object.RequireComponent<MapTileController>();
        auto& image = object.RequireComponent<SpriteRenderer>();
        // What stands on a tile reaches into the one north of it.
        image.sortingOrder = -cell.y;
        // Only locations with a region can be held by a boss, so the others keep the tint of their
        // material.
        if (regions.Contains(sheet.layout.key)) image.GetMaterial().dissolveTint = enemyTint;
        // Holds the index and the key rather than references to the sheet and tile, and looks both
        // up when the picture is painted.
        mapTile.OnFirstShow.Subscribe(this, [this, sheetIndex, key = tile.key, shown = Ref<SpriteRenderer>(image)] {
            const Sheet& own = sheets[sheetIndex];
            // The painter asks in cells of the location, while `HasTileAt` expects cells of the
            // map.
            const auto isFree = [&](Vector2Int worldCell) { return !HasTileAt(worldCell + own.shift); };
            PaintTilePicture(*shown, own.layout, *own.layout.Find(key), isFree);
        });
        parts.tiles[tile.key] = mapTile;
        unpainted.push_back(mapTile);
    }
}

/// Open water is the appendix of the nearest tile; never of a boss's, whose marker would then show too early.
void MapBuilder::AddWater(const Sheet& sheet, MapParts& parts) {
    // A copy, so that taking out the boss tiles leaves the layout whole.
    std::vector<TileLayout> shores = sheet.layout.tiles;
    for (const auto& [defender, bossTile] : sheet.bosses) {
        std::erase_if(shores, [key = bossTile](const TileLayout& tile) { return tile.key == key; });
    }
    Table<TileKey, std::vector<Vector2Int>> waters;
    for (const Vector2Int& cell : sheet.layout.water) {
        // Water is dropped where any location has a tile on the map, and altogether when every
        // tile of this location holds a boss.
        if (shores.empty() || HasTileAt(cell + sheet.shift)) continue;
        const auto shore =
            std::ranges::min_element(shores, {}, [&](const TileLayout& tile) { return CellDistance(tile.cell, cell); });
        // Kept relative to the shore tile, at whose cell the object is placed: water at (4, 6) by
        // a shore at (3, 6) becomes (1, 0).
        waters[shore->key].push_back(cell - shore->cell);
    }
    for (const auto& [key, cells] : waters) {
        Object& object = Place(waterPrefab, sheet.CellOf(*sheet.layout.Find(key)), "Water_" + NameOf(key));
        auto& appendix = object.RequireComponent<MapTileController>();
        appendix.OnFirstShow.Subscribe(this, [this, water = Ref<Object>(object), offsets = cells] {
            PaintCellsPicture(water->RequireComponent<SpriteRenderer>(), waterModel, offsets);
        });
        parts.appendixTiles[key] = {appendix, key};
        unpainted.push_back(appendix);
    }
}

Routine MapBuilder::PaintInTurn() {
    // Few enough not to be felt in a frame; all of them are done a few seconds after the game starts.
    constexpr int picturesPerFrame = 2;
    while (!unpainted.empty()) {
        for (int i = 0; i < picturesPerFrame && !unpainted.empty(); ++i) {
            // Taken from the end, so what was built last is painted first. The reference may have
            // become empty in the meantime, hence the check before painting.
            const Ref<MapTileController> tile = unpainted.back();
            unpainted.pop_back();
            if (tile) tile->PaintPicture();
        }
        co_await NextFrame();
    }
}

/// Every tile belongs to the zone of the nearest boss.
MapParts::Zones MapBuilder::MakeZones(const Sheet& sheet, const MapParts& parts) const {
    MapParts::Zones zones;
    for (const auto& [defender, bossTile] : sheet.bosses) {
        const Vector2Int cell = sheet.CellOf(*sheet.layout.Find(bossTile));
        Object& center = Object::Create("Center_" + NameOf(defender), zoneCenters.Get());
        // The negated cell is where the content must go to bring the boss to the origin: for a
        // boss at (3, 7) that is (-3, 0, -7).
        center.SetLocalPosition(-PointOf(cell));
        auto& marker = Place(bossMarkerPrefab, cell, "Marker_" + NameOf(defender)).RequireComponent<BossMarker>();
        zones[defender] = {.zoneCenter = center, .bossMarker = marker, .bossTile = bossTile};
    }
    // Without a zone there is no nearest one, and the search below would yield an end iterator
    // that must not be dereferenced.
    if (zones.IsEmpty()) return zones;
    for (const TileLayout& tile : sheet.layout.tiles) {
        const auto nearest = std::ranges::min_element(zones, {}, [&](const MapParts::Zones::Entry& zone) {
            // Both cells are in the location's own grid, so the shift plays no part. At equal
            // distance the zone that comes first in the table gets the tile.
            return CellDistance(sheet.layout.Find(zone.second.bossTile)->cell, tile.cell);
        });
        nearest->second.tiles.push_back(parts.tiles.At(tile.key));
    }
    // Two bosses on one tile share it.
    for (auto& [defender, zone] : zones) AddUnique(zone.tiles, parts.tiles.At(zone.bossTile));
    return zones;
}

RegionTeleporterButton& MapBuilder::MakeTravelButton(const Sheet& sheet) const {
    const LocationKey key = sheet.layout.key;
    const auto settings = Singleton::GetSingleton<LocationData>().GetLocationSettings(key);
    const Json args = Json::Members{
        {"location", NameOf(key)}, {"title", settings.locationName}, {"picture", settings.locationSprite.Name()}};
    const Prefab prefab = Prefab::FromJson(Json::Members{{"prefab", travelButtonPrefab}, {"args", args}});
    return Place(prefab, FreeCellNearMiddle(sheet), "Travel_" + NameOf(key)).RequireComponent<RegionTeleporterButton>();
}

Vector2Int MapBuilder::FreeCellNearMiddle(const Sheet& sheet) const {
    Vector2 middle(0);
    for (const TileLayout& tile : sheet.layout.tiles) middle += Vector2(sheet.CellOf(tile));
    // Needs a layout with at least one tile, as the sum is divided by their number.
    middle /= Count(sheet.layout.tiles);

    // Remains the answer if no cell within reach is free.
    Vector2Int best = middle;
    float bestDistance = infinity;
    for (int y = -travelButtonReach; y <= travelButtonReach; ++y) {
        for (int x = -travelButtonReach; x <= travelButtonReach; ++x) {
            const Vector2Int cell = Vector2Int(middle) + Vector2Int(x, y);
            // The sideways part counts double: three cells to the side cost 6 and five cells up
            // cost 5, so the latter wins.
            const float distance = glm::length((Vector2(cell) - middle) * travelButtonReluctance);
            // The cheap comparison comes first and spares most cells the search through the
            // sheets. Of equally distant cells the first one found stays.
            if (distance >= bestDistance || HasTileAt(cell) || IsBesideBoss(sheet, cell)) continue;
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

bool MapBuilder::IsBesideBoss(const Sheet& sheet, Vector2Int cell) const {
    return std::ranges::any_of(sheet.bosses, [&](const auto& boss) {
        const Vector2Int apart = glm::abs(sheet.CellOf(*sheet.layout.Find(boss.second)) - cell);
        // Both conditions must hold, which bars a block of five by three cells: with a boss at (4,
        // 4), cell (6, 5) is too near and (7, 4) is not.
        return apart.x <= bossClearance.x && apart.y <= bossClearance.y;
    });
}

Object& MapBuilder::Place(const Prefab& prefab, Vector2Int cell, std::string name) const {
    Object& object = prefab.Instantiate(&GetObject());
    object.SetName(std::move(name));
    object.SetLocalPosition(PointOf(cell));
    return object;
}

}  // namespace scrap
