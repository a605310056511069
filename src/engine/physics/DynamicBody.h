#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape.h"

// Only for the sources of this folder.
namespace scrap {

/// What decides whether two things in the Bullet world collide; their user pointers lead here.
struct CollisionRole {
    bool Meets(const CollisionRole& other) const;

    Ref<Object> object;
    Layer layer;
    bool dynamic = false;
    bool jointed = false;
};

/// Shapes that move as one, in Bullet's form.
class BulletShapes {
public:
    explicit BulletShapes(std::vector<Shape> parts);

    /// True when the parts differ by no more than rounding.
    bool Matches(const std::vector<Shape>& parts) const;
    btCollisionShape* Get() { return &compound; }

private:
    std::vector<Shape> source;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    btCompoundShape compound{false};
};

/// A `RigidBody` for as long as it is simulated.
class DynamicBody {
public:
    DynamicBody(RigidBody& simulated, btDynamicsWorld& home);
    ~DynamicBody();

    RigidBody& Component() const { return component; }
    const CollisionRole& Role() const { return role; }
    bool IsAwake() const { return body->isActive(); }
    /// The space that it may reach in the next step.
    Bounds Reach() const;

    void HangFrom(DynamicBody& parent, const Joint& limits);
    void LetGoOf(const DynamicBody& parent);

    /// Takes over a position or rotation that the game has given the object.
    void AdoptPose();
    void BeforeStep();
    void AfterStep();
    /// `share` is how far the frame lies between the last two steps.
    void PoseObject(float share);
    /// Once all objects are posed, since posing a parent moves its children.
    void NoteObjectPose();

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;

        bool operator==(const Pose&) const = default;
    };

    Pose ObjectPose() const;
    btTransform BodyTransform() const;
    /// Its solid colliders, about its centre of mass.
    std::vector<Shape> OwnShapes() const;
    void Reshape(std::vector<Shape> parts);

    RigidBody& component;
    btDynamicsWorld& world;
    CollisionRole role;
    /// 1 for each free axis and 0 for each frozen one.
    Vector3 moveFreedom{1};
    Vector3 turnFreedom{1};
    Vector3 centerOfMass{0};
    Pose previous;
    Pose current;
    Pose shown;
    bool settled = false;
    std::unique_ptr<BulletShapes> shapes;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btConeTwistConstraint> joint;
};

}  // namespace scrap
