#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/registry/Singleton.h"

namespace scrap {

class Asset;
enum class HireZuvoType : int;
enum class RegionDefendersType : int;
enum class RegionType : int;
enum class TileKey : int;

/// Turns game events into calls of the service, each with one coloured line in the log.
class AnalyticsController : public Component, public ISingletonObject {
public:
    static void Describe(Fields<AnalyticsController>& fields);

    void OnSingletonCreate() override {}

    /// Opened tiles form a chain of levels: each one completes the level of the one before.
    void SendOpenTile(TileKey key);
    /// `nextWeapon` is the weapon data asset of the level that was bought.
    void SendWeaponUpgrade(const Asset& nextWeapon);
    /// Goes out only for a location beyond the highest one started so far.
    void SendLocationStart(int sceneKey);
    /// Goes out only for the location started last.
    void SendLocationComplete(int sceneKey);
    void SendBridgeTileOpen(int level);
    void RegionBossKilled(RegionType regionType, RegionDefendersType regionDefender);
    void RegionZuvoHired(RegionType regionType, HireZuvoType hireZuvo);
    void PlayerLevelUp(int levelNum, const std::string& levelName);
    void PlayerDeath(TileKey tileKey);
    void OnQualityChange(int qualityLevel);
    void OnRewardedOfferShow(const std::string& place, const std::string& extra);
    void ResourceStackRVCollected(const std::string& resourceStackUniqueKey);

private:
    static constexpr TileKey noTile = static_cast<TileKey>(-1);

    void OnCreate() override;
    void WriteLog(const std::string& line) const;

    Color analyticsLogColor{0.2f, 0.8f, 1};
    std::string colorString;
    int curLocation = -1;
    int openTileNumber = 0;
    TileKey openTileType = noTile;
};

}  // namespace scrap
