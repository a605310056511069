#pragma once

#include <vector>

#include "framework/registry/Singleton.h"
#include "world/TileKey.h"

namespace scrap {

/// The saved list of every tile ever opened, which the world map keeps.
class TilesSaver : public Component, public ISingletonObject {
public:
    void OnSingletonCreate() override {}

    void SaveTiles(const std::vector<TileKey>& tiles) const;
    /// Empty when nothing is stored.
    std::vector<TileKey> GetOpenedTiles() const;
};

}  // namespace scrap
