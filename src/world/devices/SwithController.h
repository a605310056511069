#pragma once

#include "engine/scene/SceneEvent.h"
#include "world/devices/Device.h"

namespace scrap {

class Animator;
class CameraController;

/// A lever that switches on for good when the player steps up, and shows him what it does while he stands there.
class SwithController : public Device {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        bool isEnabled = false;
    };

    static void Describe(Fields<SwithController>& fields);

    void Enable();
    bool IsOn() const { return saveData.isEnabled; }

private:
    void Start() override;
    void OnDestroy() override;
    void InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) override;
    void InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) override;

    void Init();
    void Load();
    void Save() const;
    void SwitchOn();
    void ReleaseCamera();

    Ref<Animator> animator;
    Ref<Object> activateCameraTarget;
    std::string enableAnimationKey;
    Ref<Object> disableLamp;
    Ref<Object> enableLamp;
    SceneEvent onEnableAction;

    SaveData saveData;
    Ref<CameraController> cameraController;
    bool holdsCamera = false;
};

}  // namespace scrap
