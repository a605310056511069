/*
 * Seats the player on a vehicle and sets him down again, with the sounds and camera lock that go
 * with it. InitVehicle has to run first, as the other methods use the services it fetches.
 */
#include "transport/vehicle/Vehicle.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "player/character/PlayerMoveController.h"
#include "world/camera/CameraController.h"
#include "world/loading/SceneController.h"

namespace scrap {

void Vehicle::InitVehicle() {
    playerController = Singleton::GetSingleton<PlayerController>();
    uIController = Singleton::GetSingleton<UIController>();
    cameraController = Singleton::GetSingleton<CameraController>();
    // Both events lead to ThrowOff, so an override must cope with a call when nobody is riding.
    playerController->OnDeath.Subscribe(this, &Vehicle::ThrowOff);
    Singleton::GetSingleton<SceneController>().OnLocationLoadStartEvent.Subscribe(this, &Vehicle::ThrowOff);
}

Tween Vehicle::SeatPlayer(Object& seat) {
    playerController->playerMoveController->SetEnabled(false);
    Object& player = playerController->GetObject();
    // The parent is set before the slide, so local zero means the seat itself.
    player.SetParent(&seat);
    Audio::Play(Sounds().board);
    if (Sounds().ride) Audio::Play(Sounds().ride);
    return player.TweenLocalPosition(Vector3(0), seatTime);
}

void Vehicle::ReleasePlayer() {
    playerController->GetObject().MoveToScene(Scenes::Main());
    playerController->playerMoveController->SetEnabled(true);
    if (Sounds().ride) Audio::Stop(Sounds().ride);
    Audio::Play(Sounds().board);
}

void Vehicle::LockCamera(CameraStates state) {
    // The state is set before the lock goes on, and ReleaseCamera lifts the lock before setting
    // the next one.
    cameraController->SetState(state);
    cameraController->IsCanChangeStates = false;
}

void Vehicle::ReleaseCamera() {
    cameraController->IsCanChangeStates = true;
    cameraController->SetState(CameraStates::PlayerFollow);
}

}  // namespace scrap
