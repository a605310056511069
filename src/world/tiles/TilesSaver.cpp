/*
 * Hands the whole list to SaveLoadSystem under one key and reads it back through that same key, so
 * a caller must pass the complete list and not just the newly opened tiles.
 */
#include "world/tiles/TilesSaver.h"

#include "framework/save/SaveLoadSystem.h"

namespace scrap {
namespace {

constexpr const char* saveKey = "allOpenedTiles";

struct TilesData {
    static void Describe(Fields<TilesData>& fields) { FIELDS(tiles); }

    std::vector<TileKey> tiles;
};

}  // namespace

REGISTER_TYPE(TilesSaver);

void TilesSaver::SaveTiles(const std::vector<TileKey>& tiles) const { SaveLoadSystem::Save(saveKey, TilesData{tiles}); }

std::vector<TileKey> TilesSaver::GetOpenedTiles() const { return SaveLoadSystem::Load<TilesData>(saveKey).tiles; }

}  // namespace scrap
