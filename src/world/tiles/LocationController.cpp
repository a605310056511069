/*
 * Gathers a location's tiles by key and answers questions about them. Validate fills the table
 * from the scene, and Init then readies each tile, fetches the singletons that the spawn search
 * needs, and reports the open tiles to SceneController. Opening and hiding are handed on to the
 * tile with the given key. Spawn points are found by walking the tiles from near to far.
 */
#include "world/tiles/LocationController.h"

#include "economy/zones/DamagableMarkers.h"
#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "framework/hub/UIController.h"
#include "player/body/BandData.h"
#include "player/character/PlayerController.h"
#include "regions/attacks/RegionAttackController.h"
#include "world/loading/SceneController.h"
#include "world/tiles/TileController.h"

namespace scrap {
namespace {

/// No enemy may be this close to where the player appears.
constexpr float safeRadius = 7.5f;
constexpr float liftWithoutTiles = 10;

// Needs a tile with a spawn marker; TilesByDistance leaves out those without one.
Vector3 SpawnPointOf(const TileController& tile) { return tile.PlayerSpawnPoint()->Position(); }

}  // namespace

REGISTER_TYPE(LocationController);

void LocationController::Describe(Fields<LocationController>& fields) {
    FIELDS(regionAttackSpawnTile, locationKey);
    INSPECT(allLocationTiles);
}

void LocationController::Validate() {
    // Emptied first, so that validating again keeps no tile that has gone. If two tiles share a
    // key, the one found later stays.
    allLocationTiles.Clear();
    for (const auto& tile : GetObject().GetScene().FindComponents<TileController>()) {
        allLocationTiles[tile->SceneKey()] = tile;
    }
}

void LocationController::Init() {
    // Both are read by the spawn search, so Init must run before a spawn point is asked for.
    regionAttackController = Singleton::GetSingleton<RegionAttackController>();
    bandData = Singleton::GetSingleton<BandData>();

    std::vector<TileKey> openTiles;
    for (const auto& entry : allLocationTiles) {
        const Ref<TileController>& tile = entry.second;
        Errors::Guard(tile, [&] { tile->Init(); });
        // Asked after the tile's Init, which loads the saved state.
        if (tile->isOpenedLocation()) openTiles.push_back(entry.first);
    }
    Singleton::GetSingleton<SceneController>().AddLoadedTiles(openTiles);
    Singleton::GetSingleton<UIController>().InvokeOnEnterLocation(locationKey);
}

void LocationController::Open(TileKey key) { allLocationTiles.At(key)->Open(); }

void LocationController::OpenImmediatly(TileKey key) { allLocationTiles.At(key)->OpenImmediatly(); }

void LocationController::HideImmediatly(TileKey key) { allLocationTiles.At(key)->HideImmediatly(); }

bool LocationController::IsOpenTile(TileKey key) const { return allLocationTiles.At(key)->isOpenedLocation(); }

Vector3 LocationController::GetClosestPlayerSpawnPoint(Vector3 position) const {
    // During an attack on this location the fixed tile is used, whatever the distance and without
    // looking for enemies.
    if (IsUnderAttack()) return SpawnPointOf(*regionAttackSpawnTile);
    for (const auto& tile : TilesByDistance(position)) {
        if (tile->isOpenedLocation() && !IsEnemyNear(SpawnPointOf(*tile))) return SpawnPointOf(*tile);
    }
    if (allLocationTiles.IsEmpty()) return position + Axis::up * liftWithoutTiles;
    // Reached when each tile with a spawn point is closed or has an enemy near. The table's first
    // tile then serves, even if closed.
    return SpawnPointOf(*allLocationTiles.begin()->second);
}

TileKey LocationController::GetClosestTile(Vector3 position) const {
    // Throws std::out_of_range when no tile has a spawn point.
    return TilesByDistance(position).at(0)->SceneKey();
}

std::vector<Ref<TileController>> LocationController::TilesByDistance(Vector3 position) const {
    std::vector<Ref<TileController>> tiles;
    for (const auto& [key, tile] : allLocationTiles) {
        if (tile->PlayerSpawnPoint()) tiles.push_back(tile);
    }
    // Squared distances sort in the same order and need no root.
    SortBy(tiles, [&](const auto& tile) { return SqrDistance(position, SpawnPointOf(*tile)); });
    return tiles;
}

bool LocationController::IsUnderAttack() const {
    // The attacked region is read only while an attack runs.
    return regionAttackController->IsAttacking() && regionAttackController->CurAttackRegion.second == locationKey;
}

bool LocationController::IsEnemyNear(Vector3 point) const {
    return std::ranges::any_of(Physics::OverlapSphere(point, safeRadius), [&](const Ref<Collider>& collider) {
        const auto* marker = collider->GetComponent<CharacterInteractableObjectMarker>();
        // Colliders without a marker do not count, nor does the player, who may be standing on the
        // spot. The rest must be open to interaction and of a band hostile to the player's.
        return marker && !marker->GetComponent<PlayerController>() && marker->IsCanInteractable() &&
               bandData->IsEnemy(BandType::Player, marker->bandType);
    });
}

}  // namespace scrap
