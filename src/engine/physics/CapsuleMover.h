#pragma once

#include "engine/physics/Collider.h"

namespace scrap {

/// An upright capsule that walks: it slides along solid colliders and climbs slopes and steps.
/// It has no gravity of its own. To teleport it, set its object's position.
class CapsuleMover : public CapsuleCollider {
public:
    static void Describe(Fields<CapsuleMover>& fields);

    /// Moves as far as it can, at once. Does nothing while disabled.
    void Move(Vector3 motion);
    /// The way that the last `Move` really made, without being pushed, divided by the frame time.
    Vector3 Velocity() const { return velocity; }
    /// Whether the last `Move` ended on something to stand on.
    bool IsGrounded() const { return grounded; }
    /// A passenger is no part of its vehicle.
    RigidBody* Body() const override { return nullptr; }

    /// The steepest slope that it walks up, in degrees.
    float maxSlope = 45;
    float stepHeight = 0.35f;

private:
    Shape MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const override;
    void OnDisable() override;

    Vector3 velocity{0};
    bool grounded = false;
};

}  // namespace scrap
