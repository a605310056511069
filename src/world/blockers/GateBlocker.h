#pragma once

#include "world/blockers/BlockerBase.h"

namespace scrap {

/// A gate that jolts and flashes its green lamp at every payment, and whose doors swing open in the end.
class GateBlocker : public BlockerBase {
public:
    /// A local pose of one door.
    struct OpenDoorTarget {
        static void Describe(Fields<OpenDoorTarget>& fields);

        Ref<Object> door;
        Quaternion targetRotation = noRotation;
        /// As an open pose, zero leaves the door where it is.
        Vector3 targetPosition{0};
    };

    static void Describe(Fields<GateBlocker>& fields);

    // For authors

    void OpenGate() { FirstOpenAnimation(); }
    /// Only moves the doors back; a blocker never closes again.
    void CloseGate();
    /// Takes the present poses of `animatedObject` as the open ones.
    void SetupOpenDoorTargets();

private:
    void Start() override;
    void AddResource(ResourceType type, int count) override;
    void FirstOpenAnimation() override;
    void SetupLoadedData() override;

    /// Also cancels the pending change.
    void ShowLamp(bool isGreen);

    Vector3 punchForce{0.05f};
    Ref<Object> redLamp;
    Ref<Object> greenLamp;
    std::vector<Ref<Object>> animatedObject;
    std::vector<OpenDoorTarget> openDoorTargetRotation;
    std::vector<OpenDoorTarget> startOpenDoorRotaion;
    Tween lampChangeTween;
};

}  // namespace scrap
