/*
 * Switches between camera states and holds the context that is handed to each of them on its
 * start. OnSingletonCreate builds the states, falls back to the main camera if none was set, and
 * prepares the context before it allows changes. Other methods put targets and offsets into that
 * context, and the map swaps the culling mask of the main camera.
 */
#include "world/camera/CameraController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "world/camera/CameraRangeWeaponOffset.h"

namespace scrap {

REGISTER_TYPE(CameraController);

void CameraController::Describe(Fields<CameraController>& fields) {
    FIELDS(context, defaultMask, mapMask, mainCamera);
    INSPECT(curState, IsCanChangeStates);
}

void CameraController::OnSingletonCreate() {
    cameraStates = CreateCameraStates();
    if (!mainCamera) mainCamera = Camera::Main();
    context.Initialization();
    IsCanChangeStates = true;
}

void CameraController::SetState(CameraStates state) {
    // Ignores the request while changes are locked, when the state is already current, or when no
    // such state was created.
    if (!IsCanChangeStates || state == curState || !cameraStates.Contains(state)) return;
    if (const auto* current = cameraStates.Find(curState)) (*current)->StopState();
    curState = state;
    cameraStates.At(state)->StartState(context);
}

void CameraController::SetLookToNewAreaTarget(Object& target, float targetWeigth, float targetRadius) {
    context.temp_LookToNewAreaTarget = target;
    context.temp_LookToNewAreaTargetWeight = targetWeigth;
    context.temp_LookToNewAreaTargetRagius = targetRadius;
}

void CameraController::SetBoat(Object& boat) { Track(*context.boatFollowCam, boat); }

void CameraController::SetCart(Object& cart) { Track(*context.cartFollowCam, cart); }

void CameraController::SetRangeWeaponCameraOffset(Vector3 offset, float changeTime) {
    // Stops the earlier change, so that two tweens do not drive the offset at once.
    bowCameraOffsetChangeTween.Kill();
    bowCameraOffsetChangeTween = context.rangeWeaponCameraOffset->TweenOffset(offset, changeTime);
}

void CameraController::TeleportCamera(Vector3 pos) { context.GetCurCamera().ForcePosition(pos); }

void CameraController::OpenMap(bool isOpen, int delay) {
    constexpr float millisecond = 0.001f;
    // Drops a change that is still pending, so after a quick open and close the last call decides
    // the mask. The delay is in milliseconds: 500 becomes 0.5 s.
    maskChange.Kill();
    maskChange =
        CallAfter(delay * millisecond, [this, isOpen] { mainCamera->cullingMask = isOpen ? mapMask : defaultMask; });
}

}  // namespace scrap
