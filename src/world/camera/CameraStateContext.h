#pragma once

#include "engine/camera/TargetGroup.h"

namespace scrap {

class CameraOffset;
class CameraRangeWeaponOffset;
class VirtualCamera;

NAMED_ENUM(CameraType, PlayerFollowCam, MoveToCam, BoatFollow, CartFollow);

/// The rig and the settings that all camera states share.
struct CameraStateContext {
    using CameraType = scrap::CameraType;

    static void Describe(Fields<CameraStateContext>& fields);

    void Initialization();
    /// Leaves only this virtual camera active, so that the view blends to it.
    void SetCamera(CameraType type);
    VirtualCamera& GetCurCamera() const { return *camerasTable.At(curCamera); }

    /// The look target's entry in the group that the player-follow camera frames.
    TargetGroup::Member& LookTarget() const;
    /// Tweens the weight or the radius of that entry.
    Tween TweenLookTarget(float TargetGroup::Member::*value, float end, float duration) const;

    Ref<VirtualCamera> playerFollowCam;
    Ref<VirtualCamera> boatFollowCam;
    Ref<VirtualCamera> cartFollowCam;
    Ref<VirtualCamera> moveToCam;
    Ref<CameraOffset> playerFollowCamOffset;
    Ref<CameraOffset> moveToCamOffset;
    Ref<TargetGroup> playerFollowCamTargetGroup;

    Vector3 workbenchZoomOffset{0};
    Vector3 newWeaponZoomOffset{0};
    Vector3 firstRegionBossKillZoomOffset{0};
    Vector3 regionBossShowZoomOffset{0};
    Vector3 hireZuvoZoomOffset{0};

    Curve inLocationLookModeCurve;
    float inLocationLookModeTime = 1;
    Curve outLocationLookModeCurve;
    /// No shorter than the way in, or a quick in and out leaves the look target in the picture.
    float outLocationLookModeTime = 1;
    Ref<CameraRangeWeaponOffset> rangeWeaponCameraOffset;

    CameraType curCamera = CameraType::PlayerFollowCam;
    Vector3 startPlayerFollowCameraOffset{0};
    TargetGroup::Member locationOpenLookTargetObject;
    Ref<Object> moveToTargetObject;

    Ref<Object> temp_LookToNewAreaTarget;
    float temp_LookToNewAreaTargetWeight = 0;
    float temp_LookToNewAreaTargetRagius = 0;
    Vector3 temp_MoveToTarget{0};
    Table<CameraType, Ref<VirtualCamera>> camerasTable;
};

/// Makes a camera follow `target` and look at it.
void Track(VirtualCamera& camera, Object& target);

}  // namespace scrap
