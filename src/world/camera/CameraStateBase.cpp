/*
 * Implements the camera states and builds the table that owns them. Most states activate a virtual
 * camera through the shared context, and the zooming ones also tween that camera's offset.
 * LookToNewArea switches no camera: it raises the weight and radius of an extra target in the
 * player-follow group, and PlayerFollow and NewWeapon fade that target out again. State objects
 * are reused, so each zooming state keeps hold of its tween and kills it when stopped or started
 * anew.
 */
#include "world/camera/CameraStateBase.h"

#include "engine/camera/CameraStage.h"
#include "engine/tween/Tween.h"
#include "world/camera/CameraStateContext.h"

namespace scrap {
namespace {

// Every offset zoom takes this long, however far the offset has to move.
constexpr float zoomTime = 1;

/// Each tween of the look target replaces those before it, so that a bring-in cut short cannot raise the target
/// again once the fade-out is over, nor a fade-out lower one brought in after it.
void StopLookTargetTweens(const CameraStateContext& context) {
    // TweenLookTarget ties its tweens to this object, so one call ends those of both the weight
    // and the radius.
    Tweens::Kill(*context.locationOpenLookTargetObject.target);
}

/// It runs to its end whatever state comes next: a zoom at a workbench would otherwise keep framing the new area,
/// far from the player.
Tween FadeOutLookTarget(const CameraStateContext& context) {
    StopLookTargetTweens(context);
    // Only the weight fades. The radius stays where it was stopped until LookToNewArea sets it
    // back to 0.
    return context.TweenLookTarget(&TargetGroup::Member::weight, 0, context.outLocationLookModeTime)
        .SetEase(context.outLocationLookModeCurve);
}

/// Base of the states that tween a camera's offset for as long as they last.
class ZoomingCameraState : public CameraStateBase {
public:
    // Killing leaves the offset where the tween had brought it, so the next zoom on the same stage
    // carries on from there without a jump.
    void StopState() override { offsetTween.Kill(); }

protected:
    // The tween is returned so that a state can still change its ease or clock; PlayerFollow, for
    // one, replaces the linear ease with a curve.
    Tween Zoom(CameraOffset& stage, Vector3 offset) {
        offsetTween.Kill();
        offsetTween = stage.TweenOffset(offset, zoomTime).SetEase(Ease::Linear);
        return offsetTween;
    }

    Tween ZoomOnPlayer(CameraStateContext& context, Vector3 offset) {
        context.SetCamera(CameraType::PlayerFollowCam);
        return Zoom(*context.playerFollowCamOffset, offset);
    }

private:
    Tween offsetTween;
};

// Returns to the offset that Initialization recorded, which undoes the zoom of whichever
// player-follow state came before.
class PlayerFollowCameraState : public ZoomingCameraState {
public:
    void StartState(CameraStateContext& context) override {
        ZoomOnPlayer(context, context.startPlayerFollowCameraOffset).SetEase(context.inLocationLookModeCurve);
        FadeOutLookTarget(context);
    }
};

class NewWeaponCameraState : public ZoomingCameraState {
public:
    void StartState(CameraStateContext& context) override {
        ZoomOnPlayer(context, context.newWeaponZoomOffset);
        FadeOutLookTarget(context);
    }
};

// Leaves the look target alone: a fade-out that PlayerFollow began goes on underneath the zoom.
class WorkbenchCameraState : public ZoomingCameraState {
public:
    void StartState(CameraStateContext& context) override { ZoomOnPlayer(context, context.workbenchZoomOffset); }
};

class HireZuvoCameraState : public ZoomingCameraState {
public:
    void StartState(CameraStateContext& context) override { ZoomOnPlayer(context, context.hireZuvoZoomOffset); }
};

class FirstRegionBossKillCameraState : public ZoomingCameraState {
public:
    void StartState(CameraStateContext& context) override {
        // The real clock keeps the zoom moving while game time is slowed or stopped.
        ZoomOnPlayer(context, context.firstRegionBossKillZoomOffset).SetClock(Clock::Real);
    }
};

/// Widens the player-follow camera's picture to take in a second point. Its tweens outlive it.
class LookToNewAreaCameraState : public CameraStateBase {
public:
    void StartState(CameraStateContext& context) override {
        TargetGroup::Member& look = context.LookTarget();
        // Without a requested object the look target stays at its last position.
        if (context.temp_LookToNewAreaTarget) look.target->SetPosition(context.temp_LookToNewAreaTarget->Position());
        // Weight and radius start from nothing, so that a target still partly faded in does not
        // pull the picture to its new position at once.
        look.weight = 0;
        look.radius = 0;
        // A fade-out may still be running and would write the same weight. This has to come before
        // both BringIn calls, since it would kill their tweens as well.
        StopLookTargetTweens(context);
        BringIn(context, &TargetGroup::Member::weight, context.temp_LookToNewAreaTargetWeight);
        BringIn(context, &TargetGroup::Member::radius, context.temp_LookToNewAreaTargetRagius);
    }

private:
    // Does not stop earlier tweens itself, because the weight and the radius are brought in side
    // by side on the same object.
    static Tween BringIn(const CameraStateContext& context, float TargetGroup::Member::*value, float end) {
        return context.TweenLookTarget(value, end, context.inLocationLookModeTime)
            .SetEase(context.inLocationLookModeCurve);
    }
};

class MoveToTargetCameraState : public CameraStateBase {
public:
    void StartState(CameraStateContext& context) override {
        context.SetCamera(CameraType::MoveToCam);
        // The move-to camera has tracked this object since Initialization, so placing the object
        // is enough to aim the camera.
        context.moveToTargetObject->SetPosition(context.temp_MoveToTarget);
    }
};

class RegionBossShowCameraState : public ZoomingCameraState {
public:
    void StartState(CameraStateContext& context) override {
        context.moveToTargetObject->SetPosition(context.temp_MoveToTarget);
        context.SetCamera(CameraType::MoveToCam);
        // This zoom works on the move-to camera's offset, not the player-follow one, so
        // PlayerFollow does not tween it back.
        Zoom(*context.moveToCamOffset, context.regionBossShowZoomOffset).SetClock(Clock::Real);
    }
};

// Only activates its camera; what that camera follows has to be set separately.
class BoatFollowCameraState : public CameraStateBase {
public:
    void StartState(CameraStateContext& context) override { context.SetCamera(CameraType::BoatFollow); }
};

class CartFollowCameraState : public CameraStateBase {
public:
    void StartState(CameraStateContext& context) override { context.SetCamera(CameraType::CartFollow); }
};

}  // namespace

// The table owns the states. A value added to CameraStates needs an entry here as well.
CameraStateTable CreateCameraStates() {
    CameraStateTable states;
    states.Add(CameraStates::PlayerFollow, std::make_unique<PlayerFollowCameraState>());
    states.Add(CameraStates::NewWeapon, std::make_unique<NewWeaponCameraState>());
    states.Add(CameraStates::Workbench, std::make_unique<WorkbenchCameraState>());
    states.Add(CameraStates::LookToNewArea, std::make_unique<LookToNewAreaCameraState>());
    states.Add(CameraStates::MoveTo, std::make_unique<MoveToTargetCameraState>());
    states.Add(CameraStates::HireZuvo, std::make_unique<HireZuvoCameraState>());
    states.Add(CameraStates::RegionBossKill, std::make_unique<FirstRegionBossKillCameraState>());
    states.Add(CameraStates::RegionBossShow, std::make_unique<RegionBossShowCameraState>());
    states.Add(CameraStates::BoatFollow, std::make_unique<BoatFollowCameraState>());
    states.Add(CameraStates::CartFollow, std::make_unique<CartFollowCameraState>());
    return states;
}

}  // namespace scrap
