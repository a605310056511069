#include "regions/map/MapController.h"

#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr int worldReturnsAfterMs = 300;

}  // namespace

REGISTER_TYPE(MapController);

void MapController::Start() {
    uIController = Singleton::GetSingleton<UIController>();
    uIController->HideMapUI();
}

void MapController::ShowMap() {
    Singleton::GetSingleton<PlayerController>().PlayerAIControll(false);
    uIController->ShowMapUIPrepare();
}

void MapController::HideMap() {
    Singleton::GetSingleton<PlayerController>().PlayerAIControll(true);
    uIController->HideMapUI();
    Singleton::GetSingleton<CameraController>().OpenMap(false, worldReturnsAfterMs);
}

}  // namespace scrap
