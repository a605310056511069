#pragma once

#include "engine/camera/CameraStage.h"

namespace scrap {

/// A point of view that the real camera can take. The `CameraDirector` shows the enabled one of the highest
/// priority; among equals, the one enabled last. Without targets it shows its object's own pose.
class VirtualCamera : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);

    /// The one to show; null when none is enabled.
    static VirtualCamera* Leading();

    /// Puts it at `position`, keeping its rotation, and forgets its lag: one that follows a target goes on
    /// from that target's new place, without gliding across the world.
    void ForcePosition(Vector3 position);
    /// Makes this frame's shot for a picture of this width to height. Only the director calls it.
    Shot Advance(float aspect);

    int priority = 10;
    /// Vertical, in degrees.
    float fieldOfView = 40;
    /// It stands at `followOffset`, in the world's axes, from this object. When that has a `TargetGroup`, it
    /// also backs off until all members are in the picture.
    Ref<Object> follow;
    Vector3 followOffset{0, 14, -11};
    /// It turns towards this object's position plus `lookOffset`.
    Ref<Object> lookAt;
    Vector3 lookOffset{0};
    /// The seconds in which it makes up most of its lag behind the targets.
    float damping = 0.3f;
    /// The share of the picture that a group may fill.
    float groupFraming = 0.75f;

private:
    void OnEnable() override;
    void OnDisable() override;

    float BackOffForGroup(const Shot& shot, float aspect) const;
    void ApplyStages(Shot& shot, ShotStep after) const;

    std::optional<Vector3> followPoint;
    std::optional<Vector3> lookPoint;
    float backOff = 0;
    std::optional<std::int64_t> lastFrame;
};

}  // namespace scrap
