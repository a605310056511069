/*
 * Drives the cart's rigid body in each physics step once `Initialization` has handed over the
 * cart; until then a step does nothing. The flattened speed is reported to the cart even when it
 * isn't being steered, so the legs and wheels follow the roll-out too.
 */
#include "transport/cart/CartMoveController.h"

#include "engine/physics/RigidBody.h"
#include "transport/cart/CartController.h"

namespace scrap {
namespace {

constexpr float restingSpeed = 0.1f;
constexpr float stopTime = 1;

}  // namespace

REGISTER_TYPE(CartMoveController);

void CartMoveController::Describe(Fields<CartMoveController>& fields) { fields.Base<VehicleMoveController>(); }

void CartMoveController::Initialization(CartController& cart, float moveSpeed) {
    cardController = cart;
    VehicleMoveController::Initialization(moveSpeed);
}

void CartMoveController::FixedUpdate() {
    if (!cardController) return;
    MovePlayer();
    RotatePlayer();
}

void CartMoveController::MovePlayer() {
    const float speed = Length(Flattened(rigidbody->Velocity()));
    cardController->UpdatePlayerSpeed(speed);
    if (!IsWork) {
        // The handle keeps later steps from starting another tween on top of the first. At 0.1 or
        // slower no tween is started.
        if (!smoothStopTween && speed > restingSpeed) smoothStopTween = rigidbody->TweenVelocity(Vector3(0), stopTime);
        IsMove = false;
    } else if (IsPlayerInControl()) {
        ApplyStickVelocity();
    }
}

void CartMoveController::RotatePlayer() {
    if (IsWork) TurnAlongStick();
}

}  // namespace scrap
