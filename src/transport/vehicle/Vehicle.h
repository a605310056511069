#pragma once

#include "engine/scene/Component.h"
#include "world/camera/CameraStateBase.h"

namespace scrap {

class CameraController;
class PlayerController;
class UIController;

/// What the boat and the cart share: they take the player into their location's scene and lock the camera, so they
/// must let go of both before he dies or that scene is unloaded.
class Vehicle : public Component {
protected:
    /// What getting on and off sounds like, and what goes on sounding during the ride, if anything does at once.
    struct RideSounds {
        const char* board;
        const char* ride = nullptr;
    };

    virtual RideSounds Sounds() const = 0;
    /// Fetches the services and starts to watch for death and loads.
    void InitVehicle();
    /// Ends the ride at once, if there is one.
    virtual void ThrowOff() = 0;

    /// Stops the player's own walking and slides him onto `seat`.
    Tween SeatPlayer(Object& seat);
    /// Gives him back to the main scene and to his own feet.
    void ReleasePlayer();
    void LockCamera(CameraStates state);
    void ReleaseCamera();

    static constexpr float seatTime = 0.5f;

    Ref<PlayerController> playerController;
    Ref<UIController> uIController;
    Ref<CameraController> cameraController;
};

}  // namespace scrap
