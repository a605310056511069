#pragma once

#include "engine/scene/Component.h"
#include "framework/save/IGetUniqueId.h"
#include "world/TileKey.h"

namespace scrap {

class InteractableAnimationBuilderManager;
class LocationBuilder;
class SceneController;

/// Marks the place in a tile where the player appears.
class PlayerSpawnPointMarker : public Component {};

/// One tile of a location. It remembers whether it is open, and has its builder show or hide it.
class TileController : public Component, public IGetUniqueId {
public:
    static void Describe(Fields<TileController>& fields);

    void Init();
    void Load();
    void Save() const;
    /// Shows it at once if it is saved as open or open from the start, and hides it otherwise.
    void TryToOpenTile();

    /// With its build-up; nothing when it is open.
    void Open();
    void OpenImmediatly();
    void HideImmediatly();

    bool isOpenedLocation() const { return data.isOpenedLocation; }
    TileKey SceneKey() const { return sceneKey; }
    void SetSceneKey(TileKey value) { sceneKey = value; }
    /// May be empty.
    Ref<PlayerSpawnPointMarker> PlayerSpawnPoint() const { return playerSpawnPoint; }
    LocationBuilder& Builder() const { return *locationBuilder; }
    Vector3 LocationCenter() const;

private:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        bool isOpenedLocation = false;
    };

    void Validate() override;
    void SaveAsOpen();

    TileKey sceneKey = TileKey::Loc_1_1;
    Ref<PlayerSpawnPointMarker> playerSpawnPoint;
    bool openInStart = false;
    Ref<InteractableAnimationBuilderManager> interactableBuilderManager;
    Ref<LocationBuilder> locationBuilder;
    Ref<SceneController> sceneController;
    SaveData data;
};

}  // namespace scrap
