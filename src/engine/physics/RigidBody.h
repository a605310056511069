#pragma once

#include "engine/scene/Component.h"

namespace scrap {

NAMED_ENUM(Freedom, MoveX, MoveY, MoveZ, TurnX, TurnY, TurnZ);

/// Joins the colliders on and below its object into one thing. A kinematic body goes where its object is
/// put and costs nothing; a dynamic one is moved by the simulation, which also takes over any position or
/// rotation that is set or tweened. It ignores its passengers and every `CapsuleMover`.
class RigidBody : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value) { velocity = value; }
    /// The tween's target is this component.
    Tween TweenVelocity(Vector3 end, float duration);

    bool useGravity = true;
    /// The rest is read when the body turns dynamic.
    float mass = 1;
    /// The rates at which it loses speed and spin, per second.
    float damping = 0;
    float angularDamping = 0.05f;
    float friction = 0.6f;
    /// Along and about the world's axes.
    std::vector<Freedom> frozen;
    /// The velocity that it gets on turning dynamic, in its own axes: it topples a ragdoll.
    Vector3 releaseVelocity{0};

private:
    void OnEnable() override;
    void OnDisable() override;

    bool kinematic = false;
    Vector3 velocity{0};
};

/// Hangs the body on its object from the nearest body above, while both are dynamic: a ragdoll's joint.
/// The limits are in degrees, about the pose of that moment. Jointed bodies do not collide with each other.
class Joint : public Component {
public:
    static void Describe(Fields<Joint>& fields);

    float swing = 45;
    /// About the line from the joint to the body's colliders.
    float twist = 20;
};

}  // namespace scrap
