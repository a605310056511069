/*
 * Carries a rigid body's state into Bullet before each physics step and back out after it.
 * `BeforeStep` hands over what the game has changed, and `AfterStep` reads the result into
 * `current`, while `previous` keeps the pose of the step before. `PoseObject` then places the
 * object between those two, and `NoteObjectPose` records in `shown` where it ended up. `AdoptPose`
 * compares against `shown`, so a pose that the blending wrote is not mistaken for one that the
 * game has set.
 */
#include "engine/physics/DynamicBody.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"

namespace scrap {
namespace {

constexpr float rounding = 1e-3f;
constexpr float minMass = 0.01f;
constexpr float reachMargin = 0.25f;
constexpr float sleepSpeed = 0.3f;
constexpr float sleepSpin = 1.5f;
/// Limbs as light to turn as real ones make their joints tremble, and round ones would roll for ever.
constexpr float limbInertiaFactor = 3;
constexpr float minLimbAngularDamping = 3;

std::unique_ptr<btCollisionShape> ToBulletShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(shape.half));
    // A round shape without a core length is a sphere, which includes a capsule no taller than it
    // is wide. Bullet's capsule height leaves out the caps: radius 0.5 and total height 2 give
    // `half.y` 0.5, so 1 is passed.
    if (shape.half.y == 0) return std::make_unique<btSphereShape>(shape.radius);
    return std::make_unique<btCapsuleShape>(shape.radius, shape.half.y * 2);
}

bool NearlyEqual(const Shape& a, const Shape& b) {
    float difference = Distance(a.center, b.center) + Distance(a.half, b.half) + std::abs(a.radius - b.radius);
    // Two axes settle a rotation, so the third needs no check. A sphere's axes are left out
    // because they stay with the world and would seem to turn whenever the body rolls.
    if (a.kind != Shape::Kind::Sphere) difference += Distance(a.axes[0], b.axes[0]) + Distance(a.axes[1], b.axes[1]);
    return a.kind == b.kind && difference < rounding;
}

void CollectSolids(const Object& object, const RigidBody& body, std::vector<const Collider*>& found) {
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
        if (collider->Body() == &body) found.push_back(collider);
    }
    for (const Object* child : object.Children()) {
        // A child with a body of its own ends the descent, since everything below it belongs to
        // that body.
        if (child->IsActive() && !child->GetComponent<RigidBody>()) CollectSolids(*child, body, found);
    }
}

std::vector<const Collider*> SolidsOf(const RigidBody& body) {
    std::vector<const Collider*> found;
    CollectSolids(body.GetObject(), body, found);
    return found;
}

/// Bullet wants the share that is lost in a second.
float ToBulletDamping(float rate) { return 1 - std::exp(-rate); }

}  // namespace

bool CollisionRole::Meets(const CollisionRole& other) const {
    // At least one side must be dynamic, and an object that is gone meets nothing.
    if (!object || !other.object || !(dynamic || other.dynamic) || (jointed && other.jointed)) return false;
    const bool carries = dynamic && other.object->IsUnder(*object);
    const bool isCarried = other.dynamic && object->IsUnder(*other.object);
    return !carries && !isCarried && Physics::LayersMeet(layer, other.layer);
}

BulletShapes::BulletShapes(std::vector<Shape> parts) : source(std::move(parts)) {
    for (const Shape& part : source) {
        children.push_back(ToBulletShape(part));
        // The compound keeps only a pointer, so `children` must own the shape for as long as the
        // compound is used.
        compound.addChildShape(ToBullet(part.center, glm::quat_cast(part.axes)), children.back().get());
    }
}

bool BulletShapes::Matches(const std::vector<Shape>& parts) const {
    // With both ends given, a different number of parts is a mismatch too. The order of the parts
    // counts.
    return std::equal(source.begin(), source.end(), parts.begin(), parts.end(), NearlyEqual);
}

DynamicBody::DynamicBody(RigidBody& simulated, btDynamicsWorld& home)
    : component(simulated), world(home), previous(ObjectPose()), current(previous), shown(previous) {
    const auto solids = SolidsOf(component);
    Object& object = component.GetObject();
    role = {object, (solids.empty() ? object : solids.front()->GetObject()).GetLayer(), true,
            object.GetComponent<Joint>() != nullptr};

    for (const Freedom freedom : component.frozen) {
        // The remainder picks the axis for both halves of the enum: `TurnY` is 4, and 4 % 3 is 1,
        // the Y axis.
        const int index = static_cast<int>(freedom);
        (freedom < Freedom::TurnX ? moveFreedom : turnFreedom)[index % 3] = 0;
    }
    // `OwnShapes` still measures from the object's origin here, as `centerOfMass` is zero. The
    // centre is the plain mean: parts at heights 0 and 2 put it at 1. A body that cannot turn at
    // all keeps its origin as the centre.
    if (turnFreedom != Vector3(0)) {
        const auto parts = OwnShapes();
        for (const Shape& part : parts) centerOfMass += part.center / static_cast<float>(parts.size());
    }

    // The mass and the missing shape are filled in by `Reshape`. There is no motion state, so
    // poses are read straight from the body's transform.
    body = std::make_unique<btRigidBody>(1, nullptr, nullptr);
    body->setUserPointer(&role);
    // Otherwise the world would put its own gravity on the body whenever it is added; `BeforeStep`
    // sets it per body.
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->setLinearFactor(ToBullet(moveFreedom));
    body->setAngularFactor(ToBullet(turnFreedom));
    body->setFriction(component.friction);
    body->setSleepingThresholds(sleepSpeed, sleepSpin);
    const float spinLoss = std::max(component.angularDamping, role.jointed ? minLimbAngularDamping : 0);
    body->setDamping(ToBulletDamping(component.damping), ToBulletDamping(spinLoss));
    // The pose has to be set before `Reshape`, which derives the world inertia from it and adds
    // the body to the world.
    body->setCenterOfMassTransform(BodyTransform());
    Reshape(OwnShapes());
    component.SetVelocity(component.Velocity() + current.rotation * component.releaseVelocity);
}

DynamicBody::~DynamicBody() {
    // The world holds bare pointers, so joint and body must leave it before they are freed, the
    // joint first because it refers to the body.
    if (joint) world.removeConstraint(joint.get());
    world.removeRigidBody(body.get());
}

DynamicBody::Pose DynamicBody::ObjectPose() const { return {component.Position(), component.GetObject().Rotation()}; }

btTransform DynamicBody::BodyTransform() const {
    // Bullet places a body by its centre of mass, not by the object's origin. `AfterStep` undoes
    // this shift.
    return ToBullet(current.position + current.rotation * centerOfMass, current.rotation);
}

std::vector<Shape> DynamicBody::OwnShapes() const {
    // Colliders follow the object, which may stand between two steps, so their shapes are measured
    // from its own pose and not from `current`.
    const Pose pose = ObjectPose();
    const glm::mat3 toLocal = glm::mat3_cast(glm::inverse(pose.rotation));
    std::vector<Shape> parts;
    for (const Collider* collider : SolidsOf(component)) {
        Shape part = collider->WorldShape();
        if (part.kind == Shape::Kind::Nothing) continue;
        part.center = toLocal * (part.center - pose.position) - centerOfMass;
        part.axes = toLocal * part.axes;
        parts.push_back(part);
    }
    return parts;
}

void DynamicBody::Reshape(std::vector<Shape> parts) {
    // No shapes yet means that the body has not been added to the world.
    if (shapes) world.removeRigidBody(body.get());
    // Bullet takes a mass of 0 for a static body, so the mass is kept above it.
    const float mass = std::max(component.mass, minMass);
    btVector3 inertia(mass, mass, mass);
    const bool hasVolume = !parts.empty();
    shapes = std::make_unique<BulletShapes>(std::move(parts));
    if (hasVolume) shapes->Get()->calculateLocalInertia(mass, inertia);
    body->setCollisionShape(shapes->Get());
    body->setMassProps(mass, role.jointed ? inertia * limbInertiaFactor : inertia);
    // `setMassProps` changes only the local inertia; this brings the world one up to date.
    body->updateInertiaTensor();
    world.addRigidBody(body.get());
}

Bounds DynamicBody::Reach() const {
    btVector3 min;
    btVector3 max;
    body->getAabb(min, max);
    // Besides the margin it allows for one step of travel: at speed 10 and a step of 0.02 the
    // bounds grow by 0.25 + 0.2 = 0.45.
    return Grown({FromBullet(min), FromBullet(max)}, reachMargin + Length(component.Velocity()) * Time::FixedDelta());
}

void DynamicBody::HangFrom(DynamicBody& parent, const Joint& limits) {
    // Bullet twists about a frame's X axis.
    const Vector3 bone = Length(centerOfMass) > rounding ? Normalized(centerOfMass) : Axis::up;
    const btQuaternion alongBone = shortestArcQuat(ToBullet(Axis::right), ToBullet(current.rotation * bone));
    const btTransform pivot(alongBone, ToBullet(current.position));
    // Both frames describe the same pivot at this moment, so the limits count from the present
    // pose. The parent is body A, which `LetGoOf` relies on.
    joint = std::make_unique<btConeTwistConstraint>(*parent.body, *body, parent.BodyTransform().inverseTimes(pivot),
                                                    BodyTransform().inverseTimes(pivot));
    joint->setLimit(glm::radians(limits.swing), glm::radians(limits.swing), glm::radians(limits.twist));
    world.addConstraint(joint.get(), true);
}

void DynamicBody::LetGoOf(const DynamicBody& parent) {
    if (!joint || &joint->getRigidBodyA() != parent.body.get()) return;
    world.removeConstraint(joint.get());
    joint.reset();
}

void DynamicBody::AdoptPose() {
    const Pose pose = ObjectPose();
    if (pose == shown) return;
    // Position and rotation are taken over separately, so setting one leaves the other to the
    // simulation. Both steps get the new value, or the object would be seen gliding there from its
    // old place.
    if (pose.position != shown.position) previous.position = current.position = pose.position;
    if (pose.rotation != shown.rotation) previous.rotation = current.rotation = pose.rotation;
    shown = pose;
    body->setCenterOfMassTransform(BodyTransform());
    body->activate();
}

void DynamicBody::BeforeStep() {
    AdoptPose();
    const Vector3 velocity = component.Velocity() * moveFreedom;
    // `AfterStep` copied Bullet's velocity to the component, so a difference means that the game
    // has set a new one. Waking the body only then lets it fall asleep.
    if (velocity != FromBullet(body->getLinearVelocity())) {
        body->setLinearVelocity(ToBullet(velocity));
        body->activate();
    }
    // This comes before the sleep check so that a sleeping body's two poses become equal and
    // `PoseObject` can settle.
    previous = current;
    if (!IsAwake()) return;
    body->setGravity(ToBullet(component.useGravity ? Physics::gravity : Vector3(0)));
    if (auto parts = OwnShapes(); !shapes->Matches(parts)) Reshape(std::move(parts));
}

void DynamicBody::AfterStep() {
    // Copied for a sleeping body too, or `BeforeStep` would see a difference and wake it.
    component.SetVelocity(FromBullet(body->getLinearVelocity()));
    if (!IsAwake()) return;
    const btTransform& transform = body->getWorldTransform();
    if (turnFreedom != Vector3(0)) current.rotation = FromBullet(transform.getRotation());
    // The rotation must be up to date first, as it turns the offset from the centre of mass back
    // to the origin.
    current.position = FromBullet(transform.getOrigin()) - current.rotation * centerOfMass;
    settled = false;
}

void DynamicBody::PoseObject(float share) {
    if (settled) return;
    // Noted before the final pose is written, so that pose still reaches the object once and later
    // calls return early.
    settled = previous == current;
    Object& object = component.GetObject();
    // A limb keeps its place on its parent, so a skeleton never comes back stretched.
    if (!joint) object.SetPosition(Lerp(previous.position, current.position, share));
    if (turnFreedom != Vector3(0)) object.SetRotation(Slerp(previous.rotation, current.rotation, share));
}

void DynamicBody::NoteObjectPose() { shown = ObjectPose(); }

}  // namespace scrap
