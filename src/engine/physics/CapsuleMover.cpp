#include "engine/physics/CapsuleMover.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/CollisionWorld.h"

namespace scrap {
namespace {

/// The gap that it tries to keep, so that it glides over seams.
constexpr float skin = 0.01f;
constexpr float negligible = 1e-4f;
constexpr int maxSlides = 4;
constexpr int maxPushOuts = 3;

/// One move of a capsule among the solids near it.
class Stride {
public:
    Stride(const CapsuleMover& mover, Vector3 motion)
        : capsule(mover.WorldShape()),
          flatEnough(std::cos(glm::radians(mover.maxSlope)) - negligible),
          stepHeight(mover.stepHeight) {
        if (capsule.kind != Shape::Kind::Nothing) GatherSolids(mover, Length(motion) + stepHeight + capsule.radius);
    }

    Vector3 Center() const { return capsule.center; }

    void PushOut() {
        for (int i = 0; i < maxPushOuts; ++i) {
            const Vector3 before = capsule.center;
            for (const Shape* solid : solids) {
                const Gap gap = GapBetween(capsule, *solid);
                if (gap.distance < -negligible) capsule.center -= gap.normal * gap.distance;
            }
            if (capsule.center == before) return;
        }
    }

    void Walk(Vector3 motion) {
        const Vector3 start = capsule.center;
        if (Slide(motion)) return;
        const Vector3 blockedEnd = std::exchange(capsule.center, start);
        const bool stepped = StepOver(motion);
        if (!stepped || glm::dot(capsule.center - blockedEnd, motion) <= 0) capsule.center = blockedEnd;
    }

    /// Moves up or down, slipping off what is too steep to stand on. True when it lands.
    bool MoveVertically(float height) {
        Vector3 motion{0, height, 0};
        for (int i = 0; i < maxSlides; ++i) {
            const auto contact = Advance(motion);
            if (!contact || height > 0) return false;
            if (IsFooting(*contact, Feet())) return true;
            motion -= contact->normal * glm::dot(motion, contact->normal);
        }
        return false;
    }

private:
    struct Contact : Gap {
        const Shape* solid;
    };

    void GatherSolids(const CapsuleMover& mover, float reach) {
        CollisionWorld& world = CollisionWorld::Get();
        const Object& self = mover.GetObject();
        for (const ColliderProxy* other :
             world.Within(Grown(capsule.GetBounds(), reach), world.LayersMetBy(self.GetLayer()))) {
            const Collider& collider = *other->collider;
            if (!other->trigger && collider.blocksWalkers && !collider.GetObject().IsUnder(self)) {
                solids.push_back(&other->shape);
            }
        }
        // Walls push last, so that a crowd cannot press it through one.
        std::stable_partition(solids.begin(), solids.end(), [](const Shape* s) { return s->kind != Shape::Kind::Box; });
    }

    float Feet() const { return capsule.center.y - capsule.half.y - capsule.radius; }

    /// Goes straight until something is in the way, and leaves in `motion` what remains of it.
    std::optional<Contact> Advance(Vector3& motion) {
        const float length = Length(motion);
        if (length < negligible) return {};
        const Vector3 direction = motion / length;
        std::optional<Contact> first;
        for (const Shape* solid : solids) {
            const auto hit = Sweep(capsule, direction, first ? first->distance : length, *solid);
            if (hit && glm::dot(hit->normal, direction) < -10 * negligible) first = {*hit, solid};
        }
        const float way = first ? std::max(first->distance + skin / glm::dot(first->normal, direction), 0.0f) : length;
        capsule.center += direction * way;
        motion -= direction * way;
        return first;
    }

    /// Follows slopes and walls. False when a wall was in the way.
    bool Slide(const Vector3 wanted) {
        Vector3 motion = wanted;
        bool free = true;
        for (int i = 0; i < maxSlides && glm::dot(motion, wanted) > 0; ++i) {
            const auto contact = Advance(motion);
            if (!contact) break;
            motion.y = 0;
            if (contact->normal.y >= flatEnough) {
                motion.y = -glm::dot(motion, contact->normal) / contact->normal.y;
            } else {
                const Vector3 wall = Normalized(Flattened(contact->normal));
                motion -= wall * glm::dot(motion, wall);
                free = false;
            }
        }
        return free;
    }

    /// Up, across and down again. True when that ends on something to stand on.
    bool StepOver(Vector3 motion) {
        const float feet = Feet();
        Vector3 lift{0, stepHeight, 0};
        Advance(lift);
        Slide(motion);
        Vector3 drop{0, feet - Feet() - skin, 0};
        const auto landing = Advance(drop);
        return landing && landing->point.y - feet <= stepHeight + skin && IsFooting(*landing, feet);
    }

    /// A gentle slope, or the edge of a step with a flat top.
    bool IsFooting(const Contact& contact, float feet) const {
        if (contact.normal.y >= flatEnough) return true;
        if (contact.point.y - feet > stepHeight + skin) return false;
        const Shape probe = Shape::Sphere(contact.point + Axis::up * skin, 0);
        return GapBetween(probe, *contact.solid).normal.y >= flatEnough;
    }

    Shape capsule;
    /// The least upward part of a walkable surface's normal.
    float flatEnough;
    float stepHeight;
    std::vector<const Shape*> solids;
};

}  // namespace

REGISTER_TYPE(CapsuleMover);

void CapsuleMover::Describe(Fields<CapsuleMover>& fields) {
    fields.Base<CapsuleCollider>();
    FIELDS(maxSlope, stepHeight);
    INSPECT(velocity, grounded);
}

void CapsuleMover::Move(Vector3 motion) {
    if (!IsActiveAndEnabled()) return;
    Stride stride(*this, motion);
    const Vector3 start = stride.Center();
    stride.PushOut();
    const Vector3 freed = stride.Center();
    stride.Walk(Flattened(motion));
    grounded = stride.MoveVertically(motion.y);

    velocity = Time::Delta() > 0 ? (stride.Center() - freed) / Time::Delta() : Vector3(0);
    if (stride.Center() != start) GetObject().SetPosition(Position() + (stride.Center() - start));
}

Shape CapsuleMover::MakeShape(Vector3 worldCenter, Quaternion, Vector3 scale) const {
    return CapsuleCollider::MakeShape(worldCenter, noRotation, scale);
}

void CapsuleMover::OnDisable() {
    CapsuleCollider::OnDisable();
    velocity = Vector3(0);
    grounded = false;
}

}  // namespace scrap
