#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CameraController;
class PlayerController;
class RigidBody;

/// Steers a rigid body by the stick, as seen from the camera.
class VehicleMoveController : public Component {
public:
    static void Describe(Fields<VehicleMoveController>& fields);

    /// Also switches the steering on.
    void Initialization(float moveSpeed);
    /// The velocity that the stick asks for.
    Vector3 GetMoveDelta() const;

    float MoveSpeed = 0;
    bool IsWork = false;
    /// Whether the stick moved it in the last physics step.
    bool IsMove = false;

protected:
    bool IsPlayerInControl() const;
    void ApplyStickVelocity();
    void TurnAlongStick();

    Ref<RigidBody> rigidbody;

private:
    bool isCanControll = true;
    Ref<CameraController> cameraController;
    Ref<PlayerController> playerController;
};

}  // namespace scrap
