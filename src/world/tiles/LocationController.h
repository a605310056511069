#pragma once

#include "engine/scene/Component.h"
#include "world/LocationKey.h"
#include "world/TileKey.h"

namespace scrap {

class BandData;
class RegionAttackController;
class TileController;

/// The tiles of one location, and the places in it where the player can appear.
class LocationController : public Component {
public:
    using Tiles = Table<TileKey, Ref<TileController>>;

    static void Describe(Fields<LocationController>& fields);

    /// Shows every tile open or hidden, as saved, and announces the location.
    void Init();

    // These four throw for a tile of another location.
    void Open(TileKey key);
    void OpenImmediatly(TileKey key);
    void HideImmediatly(TileKey key);
    bool IsOpenTile(TileKey key) const;

    /// The nearest spawn point of an open tile that has no enemy about it.
    Vector3 GetClosestPlayerSpawnPoint(Vector3 position) const;
    /// By spawn point, open or not.
    TileKey GetClosestTile(Vector3 position) const;

    const Tiles& AllLocationTiles() const { return allLocationTiles; }
    LocationKey GetLocationKey() const { return locationKey; }

private:
    void Validate() override;

    /// The tiles that have a spawn point, the nearest one first.
    std::vector<Ref<TileController>> TilesByDistance(Vector3 position) const;
    bool IsUnderAttack() const;
    bool IsEnemyNear(Vector3 point) const;

    Tiles allLocationTiles;
    Ref<TileController> regionAttackSpawnTile;
    LocationKey locationKey = LocationKey::Loc_1_Slum;
    Ref<BandData> bandData;
    Ref<RegionAttackController> regionAttackController;
};

}  // namespace scrap
