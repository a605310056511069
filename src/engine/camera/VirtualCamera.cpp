/*
 * Picks the enabled camera of the highest priority and builds its shot for a frame. `Advance` lets
 * stored follow and look points trail their targets, poses the object from them, backs off for a
 * group, and runs the object's stages before and after the shot is turned to its look point. The
 * points, the back-off and the frame number carry over between calls, so lag is kept only while
 * `Advance` runs in consecutive frames.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/TargetGroup.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

namespace scrap {
namespace {

/// After `damping` seconds, this share of a lag is left.
constexpr float lagLeft = 0.05f;

// Kept in the order of enabling, on which `Leading` relies to settle ties.
struct EnabledCameras : std::vector<VirtualCamera*> {};

Vector3 PointOf(const Object& target) {
    const auto* group = target.GetComponent<TargetGroup>();
    return group ? group->Center() : target.Position();
}

void Trail(std::optional<Vector3>& point, const Ref<Object>& target, float catchUp) {
    // Forgetting the point here lets a later target start without a glide from the old one: an
    // empty point begins at the goal.
    if (!target) return point.reset();
    const Vector3 goal = PointOf(*target);
    point = Lerp(point.value_or(goal), goal, catchUp);
}

}  // namespace

REGISTER_TYPE(VirtualCamera);

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    FIELDS(priority, fieldOfView, follow, followOffset, lookAt, lookOffset, damping, groupFraming);
}

VirtualCamera* VirtualCamera::Leading() {
    VirtualCamera* leading = nullptr;
    for (VirtualCamera* camera : RunLocal<EnabledCameras>()) {
        if (!leading || camera->priority >= leading->priority) leading = camera;
    }
    return leading;
}

void VirtualCamera::OnEnable() { RunLocal<EnabledCameras>().push_back(this); }
void VirtualCamera::OnDisable() { std::erase(RunLocal<EnabledCameras>(), this); }

void VirtualCamera::ForcePosition(Vector3 position) {
    GetObject().SetPosition(position);
    // Without a last frame, the next `Advance` takes a `catchUp` of 1 and lands on the targets at
    // once.
    lastFrame.reset();
}

Shot VirtualCamera::Advance(float aspect) {
    // One that was not shown in the last frame starts right at its targets.
    const bool lags = damping > 0 && lastFrame == Time::FrameCount() - 1;
    // The power makes the lag independent of the frame rate. With a damping of 0.3, one step of
    // 0.3 s leaves 0.05 of the lag; two of 0.15 s leave about 0.224 each, again 0.05 together.
    const float catchUp = lags ? 1 - std::pow(lagLeft, Time::Delta() / damping) : 1;
    lastFrame = Time::FrameCount();
    Trail(followPoint, follow, catchUp);
    Trail(lookPoint, lookAt, catchUp);

    Object& object = GetObject();
    if (followPoint) object.SetPosition(*followPoint + followOffset);
    if (lookPoint) object.LookAt(*lookPoint + lookOffset);

    Shot shot{object.Position(), object.Rotation(), fieldOfView};
    if (lookPoint) shot.lookPoint = *lookPoint + lookOffset;
    backOff = Lerp(backOff, BackOffForGroup(shot, aspect), catchUp);
    // Only the shot moves back, not the object; otherwise a camera without a follow target would
    // drift further each frame.
    shot.position -= object.Forward() * backOff;
    ApplyStages(shot, ShotStep::Body);
    // The direction is worked out again because the back-off and the body stages can change the
    // position. Equal points give no direction, so the rotation then stays.
    if (shot.lookPoint && *shot.lookPoint != shot.position)
        shot.rotation = LookRotation(*shot.lookPoint - shot.position);
    ApplyStages(shot, ShotStep::Aim);
    return shot;
}

// Finds how far back the shot must go along its view for every weighted member to fit. At 40
// degrees and a framing of 0.75, `slopeY` is about 0.273, so a height plus radius of 5.46 needs a
// depth of 20; a member already 18 ahead asks for 2 more. Starting from 0, the result never moves
// the camera closer.
float VirtualCamera::BackOffForGroup(const Shot& shot, float aspect) const {
    const TargetGroup* group = follow ? follow->GetComponent<TargetGroup>() : nullptr;
    if (!group) return 0;
    const float slopeY = std::tan(glm::radians(fieldOfView / 2)) * groupFraming;
    const float slopeX = slopeY * aspect;
    const Vector3 center = group->Center();
    float needed = 0;
    for (const TargetGroup::Member& member : group->members) {
        if (!member.target || member.weight <= 0) continue;
        // Measured from where the camera is heading, so that mere lag never widens the picture.
        const Vector3 fromCenter = (member.target->Position() - center) * Clamp01(member.weight);
        const Vector3 seen = glm::inverse(shot.rotation) * (fromCenter - followOffset);
        // A weight below 1 shrinks the radius as well as the distance from the center, so a member
        // whose weight fades in widens the picture gradually.
        const float radius = member.radius * Clamp01(member.weight);
        const float depth = std::max((std::abs(seen.x) + radius) / slopeX, (std::abs(seen.y) + radius) / slopeY);
        needed = std::max(needed, depth - seen.z);
    }
    return needed;
}

void VirtualCamera::ApplyStages(Shot& shot, ShotStep after) const {
    for (const auto& component : GetObject().Components()) {
        auto* stage = dynamic_cast<CameraStage*>(component.get());
        if (stage && stage->IsActiveAndEnabled()) stage->Adjust(shot, after);
    }
}

}  // namespace scrap
