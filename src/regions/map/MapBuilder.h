#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "regions/map/MapParts.h"
#include "world/layout/LocationLayout.h"

namespace scrap {

/// Makes the world map from the location files (docs/locations.md). Its object is the map's content: the map lies in
/// its XZ plane, one unit to a tile.
class MapBuilder : public Component {
public:
    static void Describe(Fields<MapBuilder>& fields);

    MapParts Build();
    /// Paints the pictures of what `Build` made, a few in each frame, so that the first opening of the map finds
    /// them ready.
    void PaintAhead() { StartRoutine(PaintInTurn()); }
    /// The defenders whose zones the map shows, by region: a boss of a region's location has a zone there.
    Table<RegionType, std::vector<RegionDefendersType>> ZoneDefenders() const;
    /// Zone centres say where the content goes, so they must be scaled along with it.
    void ScaleZoneCenters(float scale) const { zoneCenters->SetLocalScale(scale); }

private:
    Routine PaintInTurn();

    struct Sheet {
        Vector2Int CellOf(const TileLayout& tile) const { return tile.cell + shift; }

        LocationLayout layout;
        /// From the world's grid to the map's, on which no two locations overlap.
        Vector2Int shift{0};
        Table<RegionDefendersType, TileKey> bosses;
    };

    void LayOutSheets();
    bool HasTileAt(Vector2Int cell) const;
    void AddTiles(int sheetIndex, MapParts& parts);
    void AddWater(const Sheet& sheet, MapParts& parts);
    MapParts::Zones MakeZones(const Sheet& sheet, const MapParts& parts) const;
    RegionTeleporterButton& MakeTravelButton(const Sheet& sheet) const;
    Vector2Int FreeCellNearMiddle(const Sheet& sheet) const;
    bool IsBesideBoss(const Sheet& sheet, Vector2Int cell) const;
    Object& Place(const Prefab& prefab, Vector2Int cell, std::string name) const;

    /// In the order in which the player reaches them.
    std::vector<LocationKey> locations;
    Table<LocationKey, RegionType> regions;
    Prefab tilePrefab;
    /// In place of `tilePrefab`.
    Table<TileKey, Prefab> specialTiles;
    Prefab waterPrefab;
    std::string waterModel;
    Prefab bossMarkerPrefab;
    /// A prefab that takes the arguments "location", "title" and "picture".
    std::string travelButtonPrefab;
    /// The tint of the tiles that a boss holds.
    Color enemyTint;
    Ref<Object> zoneCenters;

    std::vector<Sheet> sheets;
    std::vector<Ref<MapTileController>> unpainted;
};

}  // namespace scrap
