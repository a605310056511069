/*
 * Turns the stick into camera-relative steps each frame and applies knock-backs in a coroutine
 * beside them. Update() gets its step from GetMoveDelta(), moves the capsule, then feeds the run
 * blend and turns the body. Initialization() has to come first, since it supplies the mover and
 * the camera and sets IsWork. CarryImpact() moves the same capsule without asking IsWork.
 */
#include "player/character/PlayerMoveController.h"

#include "economy/modifiers/Modifier.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "framework/common/Extensions.h"
#include "framework/registry/Singleton.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/ControllsController.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr float turnTime = 0.5f;
constexpr float smallestImpact = 0.3f;
constexpr float impactDivisor = 5;
constexpr float impactDecay = 5;

}  // namespace

REGISTER_TYPE(PlayerMoveController);

void PlayerMoveController::Describe(Fields<PlayerMoveController>& fields) {
    FIELDS(mass, impact);
    INSPECT(IsWork, IsMove, MoveSpeed, animationSpeed);
}

void PlayerMoveController::Initialization(CapsuleMover& mover, CharacterAnimationController& animation, float moveSpeed,
                                          Modifier* modifier) {
    cameraController = Singleton::GetSingleton<CameraController>();
    characterController = mover;
    characterAnimationController = animation;
    baseMoveSpeed = MoveSpeed = moveSpeed;
    if (modifier) {
        // Changes are applied to baseMoveSpeed and so do not compound: at a base of 4, a modifier
        // of 1.5 gives 6 and a later 2 gives 8, not 12.
        modifier->OnValueChanged.Subscribe(this, &PlayerMoveController::SetSpeedWithModifier);
        SetSpeedWithModifier(modifier->Value());
    }
    IsWork = true;
    IsControllAnimationSpeed = true;
}

void PlayerMoveController::Update() {
    const Vector3 step = IsWork ? GetMoveDelta() : Vector3(0);
    // Gravity gives each working step a vertical part, so only the horizontal part can tell
    // whether the player walks.
    const Vector3 walk = Flattened(step);
    IsMove = SqrLength(walk) > 0;
    if (IsWork) characterController->Move(step);
    if (IsControllAnimationSpeed && characterAnimationController) FeedRunBlend();
    if (IsMove) GetObject().TweenLookAt(Position() + Normalized(walk), turnTime);
}

Vector3 PlayerMoveController::GetMoveDelta() {
    joystickDelta = ControllsController::Instance().GetJoystickValue();
    const Quaternion heading = AngleAxis(cameraController->GetObject().EulerAngles().y, Axis::up);
    // Gravity enters as a steady fall speed, set after the scaling so that MoveSpeed does not
    // change it.
    return WithY(heading * joystickDelta * MoveSpeed, Physics::gravity.y) * Time::Delta();
}

void PlayerMoveController::FeedRunBlend() {
    const float speed = IsWork ? Length(Flattened(characterController->Velocity())) : 0;
    animationSpeed = InverseLerp(0, MoveSpeed, speed);
    characterAnimationController->SetPlayerSpeed(animationSpeed);
}

void PlayerMoveController::AddForce(Vector3 direction, float force) {
    direction = Normalized(direction);
    // A downward push is mirrored upwards.
    direction.y = std::abs(direction.y);
    impact += direction * force / mass;
    forceRoutine.Stop();
    forceRoutine = StartRoutine(CarryImpact());
}

Routine PlayerMoveController::CarryImpact() {
    // A force of 8000 at mass 80 gives an impact of 100, which starts at 20 units a second and
    // carries about 4 units in all. What is left at or below the threshold stays in impact and
    // adds to the next push.
    while (Length(impact) > smallestImpact) {
        characterController->Move(impact * Time::Delta() / impactDivisor);
        impact = Lerp(impact, Vector3(0), Time::Delta() * impactDecay);
        co_await NextFrame();
    }
}

}  // namespace scrap
