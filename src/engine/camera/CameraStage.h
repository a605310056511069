#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace scrap {

/// What a virtual camera shows in one frame.
struct Shot {
    /// Moves by an offset in the camera's own axes (+Z zooms in). With `keepComposition` it also turns, so
    /// that the point it looks at keeps its place on the screen; otherwise that point moves along.
    void Shift(Vector3 offset, bool keepComposition = false);

    Vector3 position{0};
    Quaternion rotation = noRotation;
    float fieldOfView = 40;
    std::optional<Vector3> lookPoint;
};

/// The steps in which a shot is made: the camera is placed, and then turned.
NAMED_ENUM(ShotStep, Body, Aim);

/// Base of the components beside a `VirtualCamera` that adjust its shot, in their order on the object.
class CameraStage : public Component {
public:
    /// Called after each step of every frame.
    virtual void Adjust(Shot& shot, ShotStep after) = 0;
};

/// Shifts its camera by an offset in the camera's own axes.
class CameraOffset : public CameraStage {
public:
    static void Describe(Fields<CameraOffset>& fields);

    void Adjust(Shot& shot, ShotStep after) override;
    /// The tween's target is this component.
    Tween TweenOffset(Vector3 end, float duration);

    Vector3 offset{0};
    ShotStep applyAfter = ShotStep::Aim;
    bool keepComposition = false;
};

}  // namespace scrap
