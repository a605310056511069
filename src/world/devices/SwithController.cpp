/*
 * Switches a lever on when the player enters its zone and turns the camera to a target until he
 * leaves. The zone event takes the camera at once and calls Enable after a short delay. Enable
 * records the state, while SwitchOn, which a later start also uses, holds just the visible effects
 * and the event.
 */
#include "world/devices/SwithController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "world/camera/CameraController.h"

namespace scrap {

namespace {

constexpr float pullDelay = 0.5f;

}  // namespace

REGISTER_TYPE(SwithController);

void SwithController::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isEnabled); }

void SwithController::Describe(Fields<SwithController>& fields) {
    fields.Base<Device>();
    FIELDS(animator, activateCameraTarget, enableAnimationKey, disableLamp, enableLamp, onEnableAction);
}

void SwithController::Start() {
    cameraController = Singleton::GetSingleton<CameraController>();
    Init();
}

void SwithController::Init() {
    Load();
    // Replays SwitchOn directly, since Enable returns at once for a lever that is already on.
    if (IsOn()) CallAfter(replayDelay, &SwithController::SwitchOn);
    ListenToZone();
}

void SwithController::OnDestroy() {
    // A lever destroyed while the player stands at it would otherwise leave the camera locked on
    // its target.
    if (holdsCamera && !Scenes::IsShuttingDown()) ReleaseCamera();
}

void SwithController::Load() { saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator); }

void SwithController::Save() const { SaveLoadSystem::Save(uniqueIdentificator, saveData); }

void SwithController::InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    cameraController->SetLookToNewAreaTarget(*activateCameraTarget, 1, 0);
    cameraController->SetState(CameraStates::LookToNewArea);
    // Locked only after the new state is set; ReleaseCamera unlocks first for the same reason, so
    // neither asks for a state while the lock is on.
    cameraController->IsCanChangeStates = false;
    holdsCamera = true;
    CallAfter(pullDelay, &SwithController::Enable);
}

void SwithController::InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) ReleaseCamera();
}

void SwithController::ReleaseCamera() {
    holdsCamera = false;
    cameraController->IsCanChangeStates = true;
    cameraController->SetState(CameraStates::PlayerFollow);
}

void SwithController::Enable() {
    if (IsOn()) return;
    // Set before SwitchOn, so a listener of the event already sees IsOn as true.
    saveData.isEnabled = true;
    SwitchOn();
    Save();
}

void SwithController::SwitchOn() {
    animator->CrossFade(enableAnimationKey, switchFade);
    onEnableAction.Invoke();
    disableLamp->SetActive(false);
    enableLamp->SetActive(true);
}

}  // namespace scrap
