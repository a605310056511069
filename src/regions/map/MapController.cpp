#include "regions/map/MapController.h"

#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "world/camera/CameraController.h"

namespace scrap {
REGISTER_TYPE(MapController);

void MapController::Start() {
    uIController = Singleton::GetSingleton<UIController>();
    uIController->HideMapUI();
}

void MapController::ShowMap() {
    Singleton::GetSingleton<PlayerController>().PlayerAIControll(false);
    uIController->ShowMapUIPrepare();
}

void MapController::HideMap(float leaveTime) {
    Singleton::GetSingleton<PlayerController>().PlayerAIControll(true);
    uIController->HideMapUI(leaveTime);
    // The map's backdrop fades away over the world, which must be there to be seen through it.
    Singleton::GetSingleton<CameraController>().OpenMap(false, 0);
}

}  // namespace scrap
