/*
 * Runs the change from one location to another and keeps the progress that belongs to it. Start
 * reads the save and begins the first load; later loads also enter through LoadLocation, which
 * allows one at a time with loadRoutine as the busy mark. Load announces itself, waits for the
 * covers, unloads the old scene, loads the new one, and only then records the location and sets up
 * its controller. Opened tiles are reported from here, and a separate routine starts region
 * attacks once the first load is done.
 */
#include "world/loading/SceneController.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Content.h"
#include "framework/ads/ADSController.h"
#include "framework/ads/OzrikApp.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/common/Extensions.h"
#include "framework/save/MomentRecord.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "regions/attacks/RegionAttackController.h"
#include "world/tiles/LocationController.h"

namespace scrap {
namespace {

constexpr const char* maxLocationDataKey = "max_location";
constexpr const char* attackRegionTimeKey = "attack_region_time";

constexpr int tweenCapacity = 1000;
constexpr int sequenceCapacity = 10;
/// The progress at which the old location is gone.
constexpr float unloadedProgress = 0.5f;
// In seconds, like the pause below.
constexpr float reloadPlacementDelay = 0.1f;
constexpr float attackCheckPause = 100;
constexpr double secondsPerHour = 3600;

using AttackRegionTimeData = MomentRecord;

bool IsRegionAttackDue() {
    const std::int64_t elapsed = WallClock::NowTicks() - AttackRegionTimeData::Load(attackRegionTimeKey).DateTimeTicks;
    // Compared in hours: with a period of 2, an attack is due once more than 7200 seconds have
    // passed since the saved moment.
    return WallClock::ToSeconds(elapsed) / secondsPerHour > OzrikApp::GameConfig().regionAttackTimePeriod;
}

}  // namespace

REGISTER_TYPE(SceneController);

void SceneController::LocationScenesData::Describe(Fields<LocationScenesData>& fields) { FIELDS(sceneName); }

void SceneController::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(lastLoadedLocation, outBaseLocation); }

void SceneController::MaxEnteredLocationData::Describe(Fields<MaxEnteredLocationData>& fields) { FIELDS(maxLocation); }

void SceneController::Describe(Fields<SceneController>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(locationScenesData);
    INSPECT(curLocationKey, openedTiles, IsLoading);
}

void SceneController::Start() {
    // Must come before StartUp begins, which takes the location to load from it.
    saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator);
    playerController = Singleton::GetSingleton<PlayerController>();
    StartRoutine(StartUp());
    Tweens::SetCapacity(tweenCapacity, sequenceCapacity);
}

Routine SceneController::StartUp() {
    const RoutineHandle firstLoad = LoadLocation(saveData.lastLoadedLocation);
    co_await firstLoad;
    // This routine never ends, so it is started beside this one. Awaiting it would keep OnInited
    // from ever being raised.
    StartRoutine(CheckRegionAttacks());
    OnInited();
}

RoutineHandle SceneController::LoadLocation(LocationKey key) {
    // The requested key is dropped here: the caller waits for the running load, which may lead to
    // another location.
    if (IsLoading()) return loadRoutine;
    if (!HasScene(key)) {
        Log::Warning("The location " + NameOf(key) + " of \"" + uniqueIdentificator + "\" has no scene");
        // The replacement is not checked again, so the slum must have a scene.
        key = LocationKey::Loc_1_Slum;
    }
    loadRoutine = StartRoutine(Load(key));
    return loadRoutine;
}

bool SceneController::HasScene(LocationKey key) const {
    const LocationScenesData* scene = locationScenesData.Find(key);
    // Both are needed: an entry in the table and a scene file that exists.
    return scene && Content::Exists(scene->sceneName);
}

Routine SceneController::Load(LocationKey key) {
    // Emptied before the event, so that only covers handed over from now on are waited for.
    // Listeners add theirs with CoverChangeWith during the call.
    covers.clear();
    OnLocationLoadStartEvent(key);
    // Taken out of the member, because a cover added during a wait would otherwise change the list
    // while it is being walked.
    const std::vector<Tween> waiting = std::exchange(covers, {});
    for (const Tween& cover : waiting) {
        co_await cover;
    }

    // The old scene goes completely before the new one comes, so two locations never stand side by
    // side.
    if (curLocationScene) {
        Routine unloading = ReportProgress(Scenes::Unload(*curLocationScene), 0, unloadedProgress);
        co_await std::move(unloading);
    } else {
        // With nothing to unload, the first half counts as done, and loading reports from 0.5 as
        // usual.
        OnLocationLoadProggressEvent(unloadedProgress);
    }

    const std::string sceneName = locationScenesData.At(key).sceneName;
    Routine loading = ReportProgress(Scenes::LoadAdditive(sceneName), unloadedProgress, 1);
    co_await std::move(loading);
    curLocationScene = Scenes::Find(sceneName);

    // Comes before InitLocation, whose listeners may read the current key and whose error message
    // names it.
    SetCurLocation(key);
    InitLocation();
    SaveMaxLocation(key);
    // Cleared before the end event, so that a listener sees IsLoading as false and can start the
    // next load.
    loadRoutine = {};
    OnLocationLoadEndEvent(key);
}

Routine SceneController::ReportProgress(SceneOperation operation, float from, float to) {
    float reported = 0;
    while (!operation.IsDone()) {
        // Only changes are reported, and an operation that finishes between two frames gets no
        // last report. A progress of 0.5 becomes 0.25 while unloading and 0.75 while loading.
        if (operation.Progress() != reported) {
            reported = operation.Progress();
            OnLocationLoadProggressEvent(Remap(reported, 0.0f, 1.0f, from, to));
        }
        co_await NextFrame();
    }
}

void SceneController::SetCurLocation(LocationKey key) {
    // The base leaves this value alone, so it still names the location the player came from.
    if (key != LocationKey::Loc_Base) saveData.outBaseLocation = key;
    curLocationKey = key;
    saveData.lastLoadedLocation = key;
    Save();
}

void SceneController::InitLocation() {
    curLocationController = Scenes::FindComponent<LocationController>();
    if (!curLocationController) throw DataError("The scene of " + NameOf(curLocationKey) + " has no location");
    // The tiles are set up before listeners hear of the location, so they find each tile's state
    // already loaded.
    curLocationController->Init();
    OnLocationChanged(*curLocationController);
}

void SceneController::Save() const { SaveLoadSystem::Save(uniqueIdentificator, saveData); }

LocationKey SceneController::GetMaximumLocation() const {
    const auto maxEnteredLocationData = SaveLoadSystem::Load<MaxEnteredLocationData>(maxLocationDataKey);
    return maxEnteredLocationData.maxLocation;
}

void SceneController::SaveMaxLocation(LocationKey key) const {
    // Written only when the key is higher, so going back to an earlier location never lowers it.
    // This relies on the order of the LocationKey values.
    if (GetMaximumLocation() < key) SaveLoadSystem::Save(maxLocationDataKey, MaxEnteredLocationData{key});
}

RoutineHandle SceneController::ReloadLocation() { return StartRoutine(Reload()); }

Routine SceneController::Reload() {
    // If a load is already running, this waits for that one instead of starting another.
    const RoutineHandle load = LoadLocation(curLocationKey);
    co_await load;
    co_await Seconds(reloadPlacementDelay);
    // The point is chosen from where the player stands after the load, and lifted a little off the
    // ground.
    playerController->TeleportPlayer(GetClosestPlayerSpawnPoint(playerController->Position()) + Axis::up);
}

void SceneController::OpenTile(TileKey key) {
    // Records that disagree may ask for a tile that stands already: it would be built a second time.
    if (curLocationController->IsOpenTile(key)) return;
    RevealTile(key);
    ADSController::OfferInterstitial(OzrikApp::AD_INTERSTITIAL_TILE_OPEN);
}

void SceneController::CheckAndOpenTile(TileKey key) {
    if (!curLocationController->IsOpenTile(key)) RevealTile(key);
}

void SceneController::RevealTile(TileKey key) {
    curLocationController->Open(key);
    Singleton::GetSingleton<AnalyticsController>().SendOpenTile(key);
    OnTileOpened(key);
    // Added after the event, so listeners of OnTileOpened do not find the new tile in OpenedTiles
    // yet.
    openedTiles.push_back(key);
}

void SceneController::AddLoadedTiles(const std::vector<TileKey>& tiles) {
    // Raises no OnTileOpened: these tiles were open before and are only being listed.
    openedTiles.insert(openedTiles.end(), tiles.begin(), tiles.end());
}

Vector3 SceneController::GetClosestPlayerSpawnPoint(Vector3 position) const {
    constexpr float liftWithoutLocation = 2;
    if (!curLocationController) return position + Axis::up * liftWithoutLocation;
    return curLocationController->GetClosestPlayerSpawnPoint(position);
}

TileKey SceneController::GetClosestTile(Vector3 position) const {
    return curLocationController->GetClosestTile(position);
}

Routine SceneController::CheckRegionAttacks() {
    const Ref<RegionAttackController> attacks = Singleton::GetSingleton<RegionAttackController>();
    while (true) {
        // Waits first, so the earliest check comes 100 seconds after the first load.
        co_await Seconds(attackCheckPause);
        if (!IsRegionAttackDue() || !attacks->CheckIfAttackAvailable()) continue;
        attacks->AttackRegion();
        // The moment is saved only once an attack has started. One that is due but not available
        // is therefore tried again after each pause.
        SaveLoadSystem::Save(attackRegionTimeKey, AttackRegionTimeData{WallClock::NowTicks()});
    }
}

}  // namespace scrap
