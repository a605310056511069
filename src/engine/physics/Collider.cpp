/*
 * Works out a collider's world `Shape` from its measures and its object's pose, and keeps its
 * entry in the collision world while it is enabled. `proxy` is set between `OnEnable` and
 * `OnDisable` and null otherwise. Setters and transform callbacks only mark it through
 * `NoteChange`; the collision world reads `WorldShape` later, once for however many changes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Lists.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerTracker.h"

namespace scrap {
namespace {

constexpr float flatScale = 1e-6f;
/// Things are hidden by shrinking them to a speck, which must not trip anybody.
constexpr float speckScale = 0.002f;

float Largest(Vector3 v) { return std::max({v.x, v.y, v.z}); }
float Smallest(Vector3 v) { return std::min({v.x, v.y, v.z}); }

}  // namespace

REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);

void Collider::Describe(Fields<Collider>& fields) { FIELDS(center, trigger, swept, baked); }

void Collider::SetTrigger(bool value) {
    trigger = value;
    NoteChange();
}

void Collider::SetCenter(Vector3 value) {
    center = value;
    NoteChange();
}

Shape Collider::WorldShape() const {
    const Object& owner = GetObject();
    const Vector3 scale = glm::abs(owner.WorldScale());
    const Vector3 worldCenter = owner.TransformPoint(center);
    // One flat axis is enough to lose the shape, but a speck has to be small on all three: scales
    // (1, 1, 0) and (0.001, 0.001, 0.001) leave only a centre, while (0.001, 1, 1) still makes a
    // shape.
    if (Smallest(scale) < flatScale || Largest(scale) < speckScale) return {.center = worldCenter};
    return MakeShape(worldCenter, owner.Rotation(), scale);
}

bool Collider::IsTouching(const Collider& other) const { return proxy && Contains(proxy->touching, other.proxy); }

RigidBody* Collider::Body() const { return GetObject().GetComponentInParent<RigidBody>(); }

void Collider::NoteChange() {
    if (proxy) CollisionWorld::Get().NoteChange(*proxy);
}

void Collider::OnEnable() {
    WatchTransform();
    // This may be the proxy that was parked when the collider was last switched off.
    proxy = &CollisionWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    if (!proxy) return;
    // Has to come first, while the proxy still exists and belongs to this collider.
    TriggerTracker::EndContactsSilently(*proxy);
    if (IsBeingDestroyed()) {
        CollisionWorld::Get().Remove(*proxy);
    } else {
        CollisionWorld::Get().Park(*proxy);
    }
    proxy = nullptr;
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    FIELDS(size);
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    NoteChange();
}

Shape BoxCollider::MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const {
    return Shape::Box(worldCenter, rotation, size * scale);
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>();
    FIELDS(radius);
}

Shape SphereCollider::MakeShape(Vector3 worldCenter, Quaternion, Vector3 scale) const {
    return Shape::Sphere(worldCenter, std::abs(radius) * Largest(scale));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>();
    FIELDS(radius, height, axis);
}

Shape CapsuleCollider::MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const {
    // The capsule lies along its own Y, so a quarter turn lays it along X or Z. Which tip comes
    // first makes no difference.
    if (axis == CapsuleAxis::X) rotation *= AngleAxis(90, Axis::forward);
    if (axis == CapsuleAxis::Z) rotation *= AngleAxis(90, Axis::right);
    const int along = static_cast<int>(axis);
    // The remainders pick the two other axes. With axis Y, scale (2, 3, 1), radius 0.5 and height
    // 2, the radius becomes 1 and the height 6.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return Shape::Capsule(worldCenter, rotation, std::abs(radius) * across, height * scale[along]);
}

}  // namespace scrap
