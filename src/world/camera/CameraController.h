#pragma once

#include "framework/registry/Singleton.h"
#include "world/camera/CameraStateBase.h"
#include "world/camera/CameraStateContext.h"

namespace scrap {

class Camera;

/// The one owner of the game's camera. The game never moves it, but asks for a state.
class CameraController : public Component, public ISingletonObject {
public:
    static void Describe(Fields<CameraController>& fields);

    void OnSingletonCreate() override;

    /// A request is lost while the states are locked; one for the current state does not restart it.
    void SetState(CameraStates state);
    CameraStates CurState() const { return curState; }

    /// For the next start of `LookToNewArea`.
    void SetLookToNewAreaTarget(Object& target, float targetWeigth, float targetRadius);
    /// For the next start of `MoveTo` or `RegionBossShow`.
    void SetMoveToTarget(Vector3 target) { context.temp_MoveToTarget = target; }
    void SetBoat(Object& boat);
    void SetCart(Object& cart);

    void SetRangeWeaponCameraOffset(Vector3 offset, float changeTime);
    /// Spares the active camera the glide after a target that has jumped.
    void TeleportCamera(Vector3 pos);
    /// After `delay` milliseconds the camera shows the world map's layers, or those of play again. The
    /// latest request holds.
    void OpenMap(bool isOpen, int delay);

    Camera& MainCamera() const { return *mainCamera; }

    /// Whoever locks asks for its state first, and unlocks before it asks for `PlayerFollow`.
    bool IsCanChangeStates = false;

private:
    void Start() override { SetState(CameraStates::PlayerFollow); }

    CameraStateContext context;
    CameraStateTable cameraStates;
    CameraStates curState = CameraStates::None;
    LayerMask defaultMask;
    LayerMask mapMask;
    Tween maskChange;
    Tween bowCameraOffsetChangeTween;
    Ref<Camera> mainCamera;
};

}  // namespace scrap
