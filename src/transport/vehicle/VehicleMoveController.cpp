/*
 * Turns the stick into a velocity relative to the camera, and applies it to the rigid body or
 * turns the vehicle along it. Initialization must come first, since it fetches the camera and the
 * player used here.
 */
#include "transport/vehicle/VehicleMoveController.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/common/Extensions.h"
#include "player/character/ControllsController.h"
#include "player/character/PlayerController.h"
#include "player/character/PlayerMoveController.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr float turnTime = 0.5f;

}  // namespace

void VehicleMoveController::Describe(Fields<VehicleMoveController>& fields) {
    FIELDS(rigidbody, isCanControll);
    INSPECT(MoveSpeed, IsWork, IsMove);
}

void VehicleMoveController::Initialization(float moveSpeed) {
    cameraController = Singleton::GetSingleton<CameraController>();
    playerController = Singleton::GetSingleton<PlayerController>();
    MoveSpeed = moveSpeed;
    IsWork = true;
}

Vector3 VehicleMoveController::GetMoveDelta() const {
    // Without control the stick counts as zero, so the body is stopped sideways and does not
    // coast.
    const Vector3 stick = isCanControll ? ControllsController::Instance().GetJoystickValue() : Vector3(0);
    const Quaternion heading = AngleAxis(cameraController->GetObject().EulerAngles().y, Axis::up);
    // Only the camera's yaw counts, not its tilt. At a yaw of 90 degrees and a speed of 5, a stick
    // of (0, 0, 1) gives 5 along +X. The height part is one step's worth of gravity, set anew and
    // not added up.
    return WithY(heading * stick * MoveSpeed, Physics::gravity.y * Time::FixedDelta());
}

bool VehicleMoveController::IsPlayerInControl() const { return playerController->playerMoveController->IsWork; }

void VehicleMoveController::ApplyStickVelocity() {
    const Vector3 velocity = GetMoveDelta();
    rigidbody->SetVelocity(velocity);
    // Gravity is left out, or a vehicle at rest would count as moving.
    IsMove = SqrLength(Flattened(velocity)) > 0;
}

void VehicleMoveController::TurnAlongStick() {
    const Vector3 ahead = Flattened(GetMoveDelta());
    // A resting stick gives no direction to look in, so the last heading stays.
    if (SqrLength(ahead) > 0) GetObject().TweenLookAt(Position() + ahead, turnTime);
}

}  // namespace scrap
