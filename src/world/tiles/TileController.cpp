/*
 * Keeps one tile's open state in the save and has its builder match it. Validate finds the parts
 * in the tile's children; Init prepares the builder, loads the state, and shows or hides the tile
 * at once. Open is the animated way during play, and both ways of opening save the tile as open.
 */
#include "world/tiles/TileController.h"

#include "engine/platform/Haptics.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/save/SaveLoadSystem.h"
#include "world/buildup/AnimationBuilderManagers.h"
#include "world/buildup/LocationBuilder.h"
#include "world/loading/SceneController.h"

namespace scrap {

REGISTER_TYPE(PlayerSpawnPointMarker);
REGISTER_TYPE(TileController);

void TileController::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isOpenedLocation); }

void TileController::Describe(Fields<TileController>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(sceneKey, openInStart, interactableBuilderManager);
    INSPECT(playerSpawnPoint, isOpenedLocation);
}

void TileController::Validate() {
    locationBuilder = GetObject().GetComponentInChildren<LocationBuilder>();
    playerSpawnPoint = GetObject().GetComponentInChildren<PlayerSpawnPointMarker>();
}

void TileController::Init() {
    sceneController = Singleton::GetSingleton<SceneController>();
    // The builder is set up before the extra manager is added and before TryToOpenTile uses it.
    locationBuilder->Initialization();
    if (interactableBuilderManager) locationBuilder->AddBuilderManager(*interactableBuilderManager);
    Load();
    TryToOpenTile();
}

void TileController::Load() { data = SaveLoadSystem::Load<SaveData>(uniqueIdentificator); }

void TileController::Save() const { SaveLoadSystem::Save(uniqueIdentificator, data); }

void TileController::SaveAsOpen() {
    data.isOpenedLocation = true;
    Save();
}

void TileController::TryToOpenTile() {
    // Reported once only: the saved flag then keeps later runs out of this branch.
    if (openInStart && !isOpenedLocation()) {
        Singleton::GetSingleton<AnalyticsController>().SendOpenTile(sceneKey);
        SaveAsOpen();
    }
    if (isOpenedLocation()) {
        OpenImmediatly();
    } else {
        HideImmediatly();
    }
}

void TileController::Open() {
    // Keeps the build-up, the haptic pulse and the save from happening twice.
    if (isOpenedLocation()) return;
    locationBuilder->LocationColliderControll(true);
    locationBuilder->Open();
    Haptics::Pulse(HapticType::Success);
    SaveAsOpen();
}

// Has no check for an open tile, because Init comes here with tiles that are saved as open and
// still have to be shown.
void TileController::OpenImmediatly() {
    locationBuilder->LocationColliderControll(true);
    locationBuilder->OpenImmediatly();
    SaveAsOpen();
    sceneController->OnTileOpenedImmediatly(sceneKey);
}

// Leaves the saved flag alone, so a tile hidden this way after opening still counts as open.
void TileController::HideImmediatly() {
    locationBuilder->LocationColliderControll(false);
    locationBuilder->HideImmediatly();
}

Vector3 TileController::LocationCenter() const { return locationBuilder->LocationCenter(); }

}  // namespace scrap
