/*
 * Declares a plate with two separate states: isEnabled follows the weight from moment to moment,
 * while the saved isOpened remembers that the plate has been on. Enable and Disable are open to
 * other code as well as to the weighing.
 */
#pragma once

#include "engine/scene/SceneEvent.h"
#include "world/devices/Device.h"

namespace scrap {

class Animator;
class ObjectWeightHelper;
class PressurePlateUI;

/// A plate that is on while enough weight stands on it. Once it has been on, it comes back locked on.
class PressurePlateController : public Device {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        // Goes from false to true once and is not set back by Disable.
        bool isOpened = false;
    };

    static void Describe(Fields<PressurePlateController>& fields);

    void Enable();
    void Disable();

private:
    void Start() override { Init(); }
    void InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) override;
    void InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) override;

    void Init();
    void Load();
    void Save() const;
    void SwitchOn();
    void LockOn();
    void CalculateWeight();
    void CheckToShowUI();

    float targetWeight = 0;
    Ref<Animator> animator;
    Ref<PressurePlateUI> pressurePlateUI;
    std::string enableAnimationKey;
    std::string disableAnimationKey;
    SceneEvent onEnableAction;
    SceneEvent onDisableAction;

    // May hold dead references between two zone events; CalculateWeight sweeps them out before it
    // reads any weight.
    std::vector<Ref<ObjectWeightHelper>> weightObjectInArea;
    bool isEnabled = false;
    SaveData saveData;
};

}  // namespace scrap
