/*
 * Passes game events on to the service and writes a matching line to the log. Most calls are sent
 * as they come, but tiles and locations depend on progress kept in the store: the number and key
 * of the tiles opened, and the highest location started. That progress is loaded in `OnCreate` and
 * written back as soon as it changes, so the chain goes on after a restart. `OnCreate` has to run
 * before the first event, since it also prepares the colour of the log lines.
 */
#include "framework/analytics/AnalyticsController.h"

#include "engine/core/Log.h"
#include "engine/serial/Asset.h"
#include "engine/store/Store.h"
#include "regions/RegionTypes.h"
#include "service/ServiceClient.h"
#include "world/TileKey.h"

namespace scrap {
namespace {

constexpr const char* OPEN_TILE_KEY_START = "Open tile(Level start)";
constexpr const char* OPEN_TILE_KEY_END = "Open tile(Level end)";
// The three names with SAVE in them are keys of the store, not events. Renaming one would lose the
// progress saved under the old name.
constexpr const char* OPEN_TILE_NUM_SAVE_KEY = "Open tile number";
constexpr const char* OPEN_TILE_TYPE_SAVE_KEY = "Open tile type";
constexpr const char* WEAPON_UPGRADE_KEY = "Weapon upgrade";
constexpr const char* BRIDGE_UPGRADE_KEY = "Bridge Upgrade";
constexpr const char* LOCATION_START_KEY = "Location start";
constexpr const char* LOCATION_COMPLETE_KEY = "Location complete";
constexpr const char* CUR_LOCATION_SAVE_KEY = "Cur location";
constexpr const char* REGION_BOSS_KILLED = "Region boss killed";
constexpr const char* REGION_ZUVO_HIRED = "Region zuvo hired";
constexpr const char* PLAYER_DEATH = "Player death";
constexpr const char* PLAYER_LEVEL_UP = "Player level up";
constexpr const char* QUALITY_CHANGE = "Quality change";
constexpr const char* RESOURCESTACK_COLLECTED = "Resource Stack collected";

// Fills the score argument of calls that have no score to give.
constexpr int noScore = -1;

}  // namespace

REGISTER_TYPE(AnalyticsController);

void AnalyticsController::Describe(Fields<AnalyticsController>& fields) {
    FIELDS(analyticsLogColor);
    INSPECT(colorString, curLocation, openTileNumber, openTileType);
}

void AnalyticsController::OnCreate() {
    // A mangled counter must not overflow when it is counted on.
    openTileNumber = std::clamp(Store::GetInt(OPEN_TILE_NUM_SAVE_KEY, 0), 0, std::numeric_limits<int>::max() / 2);
    // With nothing stored this is `noTile`, so the first tile ever opened completes no level.
    openTileType = static_cast<TileKey>(Store::GetInt(OPEN_TILE_TYPE_SAVE_KEY, static_cast<int>(noTile)));
    // The default lies below location 0, so that the start of location 0 still goes out.
    curLocation = Store::GetInt(CUR_LOCATION_SAVE_KEY, -1);
    analyticsLogColor.a = 1;
    // Keeps seven characters, the "#" and six digits, so that any digits for alpha are dropped.
    colorString = analyticsLogColor.ToHex().substr(0, std::string_view("#RRGGBB").size());
}

// The stored number is that of the next tile to open. With 5 stored, this ends level 4 under the
// previous tile's key, starts level 5 under `key`, and stores 6 together with `key`.
void AnalyticsController::SendOpenTile(TileKey key) {
    const auto logTile = [this](const char* tag, TileKey tile, int number) {
        WriteLog(fmt::format("{}: \tTile key: {}\tTile number: {}", tag, NameOf(tile), number));
    };
    if (openTileType != noTile) {
        Service().TrackLevelComplete(OPEN_TILE_KEY_END, openTileNumber - 1, noScore, NameOf(openTileType));
        logTile(OPEN_TILE_KEY_END, openTileType, openTileNumber - 1);
    }
    Service().TrackLevelStart(OPEN_TILE_KEY_START, openTileNumber, noScore, NameOf(key));
    logTile(OPEN_TILE_KEY_START, key, openTileNumber);

    // Changed only after both calls, which need the old number and the old key.
    ++openTileNumber;
    openTileType = key;
    Store::SetInt(OPEN_TILE_NUM_SAVE_KEY, openTileNumber);
    Store::SetInt(OPEN_TILE_TYPE_SAVE_KEY, static_cast<int>(openTileType));
}

void AnalyticsController::SendWeaponUpgrade(const Asset& nextWeapon) {
    Service().TrackEvent(WEAPON_UPGRADE_KEY, {nextWeapon.Name()});
    WriteLog(fmt::format("{}: \tWeapon key: {}", WEAPON_UPGRADE_KEY, nextWeapon.Name()));
}

void AnalyticsController::SendLocationStart(int sceneKey) {
    // With 2 as the highest so far, starting 1 or 2 again sends nothing, while 3 is sent and
    // stored.
    if (sceneKey <= curLocation) return;
    Service().TrackEvent(LOCATION_START_KEY, {sceneKey});
    curLocation = sceneKey;
    Store::SetInt(CUR_LOCATION_SAVE_KEY, curLocation);
    WriteLog(fmt::format("{}: \tLevel key: {}", LOCATION_START_KEY, sceneKey));
}

void AnalyticsController::SendLocationComplete(int sceneKey) {
    // A visit to an earlier location does not change `curLocation`, so completing that one sends
    // nothing. Nothing is marked here, so completing the current one twice sends two events.
    if (sceneKey != curLocation) return;
    Service().TrackEvent(LOCATION_COMPLETE_KEY, {sceneKey, noScore});
    WriteLog(fmt::format("{}: \tLevel key: {}\tScore: {}", LOCATION_COMPLETE_KEY, sceneKey, noScore));
}

void AnalyticsController::SendBridgeTileOpen(int level) {
    Service().TrackEvent(BRIDGE_UPGRADE_KEY, {level});
    WriteLog(fmt::format("{}: \tLevel key: {}", BRIDGE_UPGRADE_KEY, level));
}

void AnalyticsController::RegionBossKilled(RegionType regionType, RegionDefendersType regionDefender) {
    // Names are sent instead of the enum numbers, so renaming a value changes what the service
    // receives.
    Service().TrackEvent(REGION_BOSS_KILLED, {NameOf(regionType), NameOf(regionDefender)});
    WriteLog(fmt::format("{}: \tRegion: {}\tBoss: {}", REGION_BOSS_KILLED, NameOf(regionType), NameOf(regionDefender)));
}

void AnalyticsController::RegionZuvoHired(RegionType regionType, HireZuvoType hireZuvo) {
    Service().TrackEvent(REGION_ZUVO_HIRED, {NameOf(regionType), NameOf(hireZuvo)});
    WriteLog(fmt::format("{}: \tRegion: {}\tZuvo: {}", REGION_ZUVO_HIRED, NameOf(regionType), NameOf(hireZuvo)));
}

void AnalyticsController::PlayerLevelUp(int levelNum, const std::string& levelName) {
    // The number goes out as text here, unlike the bridge level and the quality level, which go
    // out as integers.
    Service().TrackEvent(PLAYER_LEVEL_UP, {std::to_string(levelNum), levelName});
    WriteLog(fmt::format("{}: \tLevelNum: {}\tLevelName: {}", PLAYER_LEVEL_UP, levelNum, levelName));
}

void AnalyticsController::PlayerDeath(TileKey tileKey) {
    Service().TrackEvent(PLAYER_DEATH, {NameOf(tileKey)});
    WriteLog(fmt::format("{}: \tTile: {}", PLAYER_DEATH, NameOf(tileKey)));
}

void AnalyticsController::OnQualityChange(int qualityLevel) {
    Service().TrackEvent(QUALITY_CHANGE, {qualityLevel});
    WriteLog(fmt::format("{}: \tQuality: {}", QUALITY_CHANGE, qualityLevel));
}

void AnalyticsController::OnRewardedOfferShow(const std::string& place, const std::string& extra) {
    // Rewarded offers have a call of their own in the service, so no event key is needed and the
    // log line begins with the placement.
    Service().TrackRewardedOffer(place, extra);
    WriteLog(fmt::format("{}. : {}", place, extra));
}

void AnalyticsController::ResourceStackRVCollected(const std::string& resourceStackUniqueKey) {
    Service().TrackEvent(RESOURCESTACK_COLLECTED, {resourceStackUniqueKey});
    WriteLog(fmt::format("{}. Resource: {}", RESOURCESTACK_COLLECTED, resourceStackUniqueKey));
}

void AnalyticsController::WriteLog(const std::string& line) const {
    // The whole line is wrapped in one colour tag, so `line` should not bring an unclosed tag of
    // its own.
    Log::Info(fmt::format("<color={}>{}</color>", colorString, line));
}

}  // namespace scrap
