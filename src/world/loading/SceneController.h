#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/registry/Singleton.h"
#include "framework/save/IGetUniqueId.h"
#include "world/LocationKey.h"
#include "world/TileKey.h"

namespace scrap {

class LocationController;
class PlayerController;
class Scene;
class SceneOperation;

/// Keeps exactly one location loaded beside the main scene, opens its tiles, and remembers where the player was.
class SceneController : public Component, public ISingletonObject, public IGetUniqueId {
public:
    using LocationKey = scrap::LocationKey;
    using TileKey = scrap::TileKey;

    struct LocationScenesData {
        static void Describe(Fields<LocationScenesData>& fields);

        std::string sceneName;
    };

    static void Describe(Fields<SceneController>& fields);

    void OnSingletonCreate() override {}

    /// During a load it starts nothing and returns the running one. A location without a scene gives the slum.
    RoutineHandle LoadLocation(LocationKey key);
    /// Loads the current location again and puts the player on the closest spawn point.
    RoutineHandle ReloadLocation();
    bool IsLoading() const { return static_cast<bool>(loadRoutine); }

    bool HasScene(LocationKey key) const;

    /// Plays the tile's build-up, reports it and offers an advertisement; a tile that is open stays as it is.
    void OpenTile(TileKey key);
    /// The same without the advertisement.
    void CheckAndOpenTile(TileKey key);
    void OnTileOpenedImmediatly(TileKey key) { OnTileOpenedImmediatlyEvent(key); }
    void AddLoadedTiles(const std::vector<TileKey>& tiles);
    void InvokeOnLoadingScreenHide() { OnLoadingScreenHide(curLocationKey); }
    /// A load started now leaves the world as it is until `cover` has ended, so that the world changes only where it
    /// cannot be seen; the loading screen hands over its fade-in.
    void CoverChangeWith(Tween cover) { covers.push_back(std::move(cover)); }

    /// Without a location, a point above `position`.
    Vector3 GetClosestPlayerSpawnPoint(Vector3 position) const;
    TileKey GetClosestTile(Vector3 position) const;
    /// The last location other than the base.
    LocationKey GetOutBaseLocation() const { return saveData.outBaseLocation; }
    LocationKey GetMaximumLocation() const;
    void Save() const;

    /// The tiles seen open in this run; a location that was loaded twice has its tiles in it twice.
    const std::vector<TileKey>& OpenedTiles() const { return openedTiles; }
    /// Empty while a location loads.
    Ref<LocationController> CurLocationController() const { return curLocationController; }

    LocationKey curLocationKey = LocationKey::Loc_1_Slum;

    Event<LocationKey> OnLocationLoadStartEvent;
    /// 0 to 0.5 while the old location goes, 0.5 to 1 while the new one comes; it may end below 1.
    Event<float> OnLocationLoadProggressEvent;
    Event<LocationController&> OnLocationChanged;
    Event<LocationKey> OnLocationLoadEndEvent;
    Event<LocationKey> OnLoadingScreenHide;
    Event<TileKey> OnTileOpened;
    Event<TileKey> OnTileOpenedImmediatlyEvent;
    /// Once, after the first load of the run.
    Event<> OnInited;

private:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        LocationKey lastLoadedLocation = LocationKey::Loc_1_Slum;
        LocationKey outBaseLocation = LocationKey::Loc_1_Slum;
    };

    struct MaxEnteredLocationData {
        static void Describe(Fields<MaxEnteredLocationData>& fields);

        LocationKey maxLocation = LocationKey::Loc_1_Slum;
    };

    void Start() override;

    Routine StartUp();
    Routine Load(LocationKey key);
    Routine Reload();
    Routine ReportProgress(SceneOperation operation, float from, float to);
    void SetCurLocation(LocationKey key);
    void InitLocation();
    void SaveMaxLocation(LocationKey key) const;
    void RevealTile(TileKey key);
    Routine CheckRegionAttacks();

    Table<LocationKey, LocationScenesData> locationScenesData;
    Ref<Scene> curLocationScene;
    Ref<LocationController> curLocationController;
    std::vector<TileKey> openedTiles;
    SaveData saveData;
    Ref<PlayerController> playerController;
    RoutineHandle loadRoutine;
    std::vector<Tween> covers;
};

}  // namespace scrap
