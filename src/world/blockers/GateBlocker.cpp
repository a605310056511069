/*
 * Adds doors, lamps and a jolt to the paid blocker. Each payment punches the gate's scale and
 * shows the green lamp briefly, and the opening moves the doors to their open poses and leaves the
 * lamp green. Start records where the doors stand, which is what CloseGate returns them to.
 */
#include "world/blockers/GateBlocker.h"

namespace scrap {

namespace {

constexpr float punchTime = 1;
constexpr int punchVibrations = 3;
constexpr float lampFlashTime = 0.1f;
constexpr float doorTime = 1;

GateBlocker::OpenDoorTarget PoseOf(Object& door) { return {door, door.LocalRotation(), door.LocalPosition()}; }

void MoveDoor(const GateBlocker::OpenDoorTarget& pose) {
    pose.door->TweenLocalRotation(ToEuler(pose.targetRotation), doorTime).SetEase(Ease::OutBounce);
    pose.door->TweenLocalPosition(pose.targetPosition, doorTime).SetEase(Ease::OutBack);
}

}  // namespace

REGISTER_TYPE(GateBlocker);

void GateBlocker::OpenDoorTarget::Describe(Fields<OpenDoorTarget>& fields) {
    FIELDS(door, targetRotation, targetPosition);
}

void GateBlocker::Describe(Fields<GateBlocker>& fields) {
    fields.Base<BlockerBase>();
    FIELDS(punchForce, redLamp, greenLamp, animatedObject, openDoorTargetRotation);
    ACTIONS(OpenGate, CloseGate, SetupOpenDoorTargets);
}

void GateBlocker::Start() {
    BlockerBase::Start();
    // Covers the doors that have an open pose, so both lists hold the same doors. Until this has
    // run, CloseGate moves none.
    for (const OpenDoorTarget& open : openDoorTargetRotation) startOpenDoorRotaion.push_back(PoseOf(*open.door));
}

void GateBlocker::AddResource(ResourceType type, int count) {
    BlockerBase::AddResource(type, count);
    // Brings the scale back to rest first, so that quick payments don't add their punches up.
    GetObject().CompleteTweens();
    GetObject().PunchScale(punchForce, punchTime, punchVibrations);
    ShowLamp(true);
    // A payment 0.05 s after another cancels the first change to red through ShowLamp, and the
    // green lasts a full 0.1 s from the second.
    lampChangeTween = CallAfter(lampFlashTime, [this] { ShowLamp(false); });
}

void GateBlocker::FirstOpenAnimation() {
    BlockerBase::FirstOpenAnimation();
    for (OpenDoorTarget& open : openDoorTargetRotation) {
        // The zero is overwritten with the door's present position, so a later opening aims at
        // that same spot even if the door is moving by then.
        if (open.targetPosition == Vector3(0)) open.targetPosition = open.door->LocalPosition();
        MoveDoor(open);
    }
    // Also cancels a change to red still pending from a payment, which would otherwise undo the
    // green.
    ShowLamp(true);
}

void GateBlocker::SetupLoadedData() {
    BlockerBase::SetupLoadedData();
    if (IsOpen()) ShowLamp(true);
}

void GateBlocker::CloseGate() {
    for (const OpenDoorTarget& closed : startOpenDoorRotaion) MoveDoor(closed);
    ShowLamp(false);
}

void GateBlocker::SetupOpenDoorTargets() {
    openDoorTargetRotation.clear();
    for (const Ref<Object>& door : animatedObject) openDoorTargetRotation.push_back(PoseOf(*door));
}

void GateBlocker::ShowLamp(bool isGreen) {
    lampChangeTween.Kill();
    greenLamp->SetActive(isGreen);
    redLamp->SetActive(!isGreen);
}

}  // namespace scrap
