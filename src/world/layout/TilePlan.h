#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "world/layout/LocationLayout.h"
#include "world/layout/SceneryPiece.h"

namespace scrap {

/// The object descriptions of one tile while they are being put together, and the ground that is already in use.
/// All places are measured from the tile's centre.
struct TilePlan {
    TilePlan(const LocationLayout& inLayout, const TileLayout& ofTile);

    const TileLayout* Neighbour(const Side& side) const { return layout.TileAt(tile.cell + side.step); }
    bool HasDoor(const Side& side) const;
    /// Whether this tile, or the one beyond, walls that side off.
    bool IsShut(const Side& side) const;
    bool LeadsToTile(const Side& side) const { return Neighbour(side) && !IsShut(side); }

    /// Puts a piece into the wave that suits it.
    void Add(const SceneryPiece& piece, const Json& extras = Json::Members{});

    const LocationLayout& layout;
    const TileLayout& tile;
    /// The same for every run, and for this tile alone.
    RandomStream random;

    /// Every piece added, whatever its wave.
    std::vector<SceneryPiece> scenery;
    Json::Array ground, decoration, houses;
    Json::Array interactable, characters, permanent;
    Json::Array walls;
    Vector3 spawn{0};

    /// Where no scenery may stand.
    std::vector<Bounds> taken;
    /// Where play goes on, which no scenery may hide either.
    std::vector<Bounds> inView;
};

bool MeetsAny(const Bounds& patch, const std::vector<Bounds>& others);

/// Places the tile's blockers and listed things, and then its spawn point.
void PlaceThings(TilePlan& plan);
/// Lays the ground and the edges by the tile's theme, and strews scenery wherever there is room left.
void PlaceScenery(TilePlan& plan);

/// The description of an invisible wall, centred `along` metres to the right of the middle of a cell's side.
Json WallAt(Vector3 cellCenter, const Side& side, float length = tileSize, float along = 0);

}  // namespace scrap
