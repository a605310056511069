#include "playtest/Staging.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Lists.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Camera.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "world/blockers/BlockerInfoUI.h"
#include "world/bridges/BridgeUpgrade.h"
#include "world/bridges/BridgeUpgradeData.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TilesSaver.h"

namespace scrap::Staging {
namespace {

/// The player is put on a spawn point 1 s after every load.
constexpr float placementTime = 1.1f;
constexpr float longestWaitForControl = 10;

constexpr float arrivedWithin = 0.3f;
/// How far from the middle of a solid thing still counts as being there.
constexpr float reach = 2.5f;
constexpr float cornerPassedWithin = 0.35f;
/// A walk that gains less than `leastGain` metres in `patience` seconds is over.
constexpr float leastGain = 0.15f;
constexpr float patience = 8;
constexpr float patienceWithinReach = 0.4f;

float GroundDistance(Vector3 a, Vector3 b) { return Length(Flattened(a - b)); }

/// The next point to head for, and the length of all that is left.
struct Way {
    Vector3 next;
    float length = 0;
};

Way FindWay(Vector3 from, Vector3 goal) {
    std::vector<Vector3> corners = Navigation::PathCorners(from, goal);
    // The mesh keeps clear of walls and ledges, so the last bit is walked straight.
    if (corners.empty() || GroundDistance(corners.back(), goal) < reach) corners.push_back(goal);
    const auto isPassed = [from](Vector3 corner) { return GroundDistance(from, corner) < cornerPassedWithin; };
    const auto ahead = std::find_if_not(corners.begin() + (corners.size() > 1), corners.end() - 1, isPassed);

    Way way{*ahead};
    for (auto corner = ahead; corner != corners.end(); from = *corner++) way.length += GroundDistance(from, *corner);
    return way;
}

/// Leaves the way as it would be after paying, without the experience and without a record.
void ClearAway(BlockerBase& blocker) {
    auto* bridge = dynamic_cast<BridgeUpgrade*>(&blocker);
    if (!bridge) return blocker.GetObject().SetActive(false);
    for (int level = bridge->CurrentUpgradeLevel(); level < Count(bridge->Levels().upgradeData); ++level) {
        bridge->UpdateVizual(level);
    }
    bridge->Zone().GetObject().SetActive(false);
    bridge->GetObject().GetComponentInChildren<BlockerInfoUI>()->HideImmediatly();
}

}  // namespace

PlayerController& Player() { return Singleton::GetSingleton<PlayerController>(); }

SceneController& Loader() { return Singleton::GetSingleton<SceneController>(); }

LocationController& Location() { return *Loader().CurLocationController(); }

void Settle(Driver& driver) {
    if (!driver.PlayUntil([] { return Loader().CurLocationController() && !Loader().IsLoading(); })) {
        throw std::runtime_error("the location does not finish loading");
    }
    driver.Play(placementTime);
    driver.PlayUntil([] { return Player().HasControl(); }, longestWaitForControl);
}

void Load(Driver& driver, LocationKey key) {
    driver.PlayUntil([] { return !Loader().IsLoading(); });
    Loader().LoadLocation(key);
    Settle(driver);
    if (Loader().curLocationKey != key) throw DataError("there is no scene for " + NameOf(key));
}

void OpenAllTiles(Driver& driver) {
    std::vector<TileKey> opened;
    for (const auto& [key, tile] : Location().AllLocationTiles()) {
        if (Location().IsOpenTile(key)) continue;
        Location().OpenImmediatly(key);
        opened.push_back(key);
    }
    // As if each had been paid for: the world map shows them, now and after a reload.
    Loader().AddLoadedTiles(opened);
    const TilesSaver& saver = Singleton::GetSingleton<TilesSaver>();
    std::vector<TileKey> saved = saver.GetOpenedTiles();
    for (const TileKey key : opened) AddUnique(saved, key);
    saver.SaveTiles(saved);
    for (const auto& blocker : Scenes::FindComponents<BlockerBase>()) ClearAway(*blocker);
    driver.Step();
}

void Teleport(Driver& driver, Vector3 position) {
    Player().TeleportPlayer(position);
    // Long enough for zones to notice.
    driver.Play(0.1f);
}

Vector2 StickFor(Vector3 direction) {
    const float yaw = Camera::Main() ? Camera::Main()->GetObject().EulerAngles().y : 0;
    const Vector3 onScreen = AngleAxis(-yaw, Axis::up) * Normalized(Flattened(direction));
    return {onScreen.x, onScreen.z};
}

bool WalkTo(Driver& driver, Vector3 goal, const std::function<bool()>& breakOff) {
    const auto distance = [goal] { return GroundDistance(Player().Position(), goal); };
    float shortest = infinity;
    float stalled = 0;
    while (distance() > arrivedWithin && !Loader().IsLoading() && !(breakOff && breakOff())) {
        const Way way = FindWay(Player().Position(), goal);
        stalled += Driver::frameTime;
        if (way.length < shortest - leastGain) {
            shortest = way.length;
            stalled = 0;
        }
        if (stalled > (distance() < reach ? patienceWithinReach : patience)) break;
        driver.HoldStick(way.length > arrivedWithin ? StickFor(way.next - Player().Position()) : Vector2());
        driver.Step();
    }
    driver.HoldStick({});
    return distance() < reach || Loader().IsLoading();
}

}  // namespace scrap::Staging
