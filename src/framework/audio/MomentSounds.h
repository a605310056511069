#pragma once

#include "engine/scene/Component.h"
#include "world/LocationKey.h"
#include "world/TileKey.h"

namespace scrap {

/// The sounds of the moments that the whole game shares: a tile opening, a journey, the banners of the regions, the
/// world map, the player's death and return, and the note that there is no connection. Content names each sound.
class MomentSounds : public Component {
public:
    static void Describe(Fields<MomentSounds>& fields);

private:
    void Validate() override;
    void Start() override;

    std::string tileOpened;
    std::string travel;
    std::string underAttack;
    std::string defenceWon;
    std::string captured;
    std::string bossDefeated;
    std::string mapOpened;
    std::string mapClosed;
    std::string playerDeath;
    std::string playerRespawn;
    std::string noConnection;
    bool hasLocation = false;
    bool isMapOpen = false;
};

}  // namespace scrap
