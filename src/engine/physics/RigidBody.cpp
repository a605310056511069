/*
 * Enters a body into the simulation while it is enabled and not kinematic, and takes it out again.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Simulation.h"

namespace scrap {

REGISTER_TYPE(RigidBody);
REGISTER_TYPE(Joint);

void RigidBody::Describe(Fields<RigidBody>& fields) {
    FIELDS(kinematic, useGravity, mass, damping, angularDamping, friction, frozen, releaseVelocity);
    INSPECT(velocity);
}

void RigidBody::SetKinematic(bool value) {
    if (value == kinematic) return;
    // `OnDisable` must still see the old value and `OnEnable` the new one, since both use it to
    // decide whether the simulation is concerned. Switching an enabled body also clears its
    // velocity.
    if (IsActiveAndEnabled()) OnDisable();
    kinematic = value;
    if (IsActiveAndEnabled()) OnEnable();
}

Tween RigidBody::TweenVelocity(Vector3 end, float duration) {
    const auto get = [this] { return velocity; };
    const auto set = [this](Vector3 value) { velocity = value; };
    return Tweens::To(*this, get, set, end, duration);
}

void RigidBody::OnEnable() {
    if (!kinematic) Simulation::Get().Add(*this);
}

void RigidBody::OnDisable() {
    if (!kinematic) Simulation::Get().Remove(*this);
    velocity = Vector3(0);
}

void Joint::Describe(Fields<Joint>& fields) { FIELDS(swing, twist); }

}  // namespace scrap
