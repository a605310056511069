/*
 * Builds the rig that the camera states share: a table from type to virtual camera, and two
 * created objects for cameras to aim at. Initialization has to come first, because SetCamera does
 * nothing while the table is empty and LookTarget searches for the group entry that Initialization
 * adds.
 */
#include "world/camera/CameraStateContext.h"

#include "engine/camera/VirtualCamera.h"
#include "world/camera/CameraRangeWeaponOffset.h"

namespace scrap {

void CameraStateContext::Describe(Fields<CameraStateContext>& fields) {
    FIELDS(playerFollowCam, boatFollowCam, cartFollowCam, moveToCam, playerFollowCamOffset, moveToCamOffset,
           playerFollowCamTargetGroup, workbenchZoomOffset, newWeaponZoomOffset, firstRegionBossKillZoomOffset,
           regionBossShowZoomOffset, hireZuvoZoomOffset, inLocationLookModeCurve, inLocationLookModeTime,
           outLocationLookModeCurve, outLocationLookModeTime, rangeWeaponCameraOffset);
    INSPECT(curCamera);
}

void CameraStateContext::Initialization() {
    camerasTable = {{CameraType::PlayerFollowCam, playerFollowCam},
                    {CameraType::MoveToCam, moveToCam},
                    {CameraType::BoatFollow, boatFollowCam},
                    {CameraType::CartFollow, cartFollowCam}};
    // Recorded before any state tweens the offset, since PlayerFollow later returns to this value.
    startPlayerFollowCameraOffset = playerFollowCamOffset->offset;

    locationOpenLookTargetObject = {.target = Object::Create("Camera_LookTarget"), .weight = 0, .radius = 0};
    // The group gets a copy. From here on the field serves only to find that entry by its target;
    // its own weight and radius stay 0.
    playerFollowCamTargetGroup->members.push_back(locationOpenLookTargetObject);

    moveToTargetObject = Object::Create("Camera_MoveToTarget");
    Track(*moveToCam, *moveToTargetObject);
}

void CameraStateContext::SetCamera(CameraType type) {
    // An unknown type leaves the present camera active; going on would switch every camera off.
    if (!camerasTable.Contains(type)) return;
    for (const auto& [cameraType, camera] : camerasTable) camera->GetObject().SetActive(cameraType == type);
    curCamera = type;
}

TargetGroup::Member& CameraStateContext::LookTarget() const {
    return *playerFollowCamTargetGroup->Find(*locationOpenLookTargetObject.target);
}

Tween CameraStateContext::TweenLookTarget(float TargetGroup::Member::*value, float end, float duration) const {
    const Ref<TargetGroup> group = playerFollowCamTargetGroup;
    const Ref<Object> target = locationOpenLookTargetObject.target;
    // The entry is looked up at each step, not held by pointer, since the group's list may move
    // its entries when it grows. Tying the tween to the target object is what lets Tweens::Kill
    // find it.
    return Tweens::To(
        *target, [=] { return group->Find(*target)->*value; }, [=](float now) { group->Find(*target)->*value = now; },
        end, duration);
}

void Track(VirtualCamera& camera, Object& target) {
    camera.follow = target;
    camera.lookAt = target;
}

}  // namespace scrap
