#pragma once

#include <cstdint>
#include <utility>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace scrap {

class Collider;
class RigidBody;
struct ColliderProxy;

/// For components that want to know what touches the colliders on their object or, next to a `RigidBody`,
/// the colliders of that body. Each pair of colliders of which at least one is a trigger is reported.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Not raised when either side is switched off or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// A volume that follows its object's world pose and scale: solid, or a trigger that only reports.
/// At scale 0 it touches nothing. The geometric questions work while it is off or inactive too.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// In the object's own space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

    Shape WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }
    /// The point itself, exactly, when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const { return WorldShape().ClosestPoint(point); }
    /// Whether the pair has been reported as entered, and has not parted or been switched off since.
    bool IsTouching(const Collider& other) const;
    /// The nearest body on its object or above; null when there is none.
    virtual RigidBody* Body() const;

    /// Also reports what it passed through between two frames, nearest first: for fast projectiles.
    bool swept = false;
    /// False keeps a solid collider out of the navigation mesh, as a gate needs that opens later.
    bool baked = true;
    /// False lets a `CapsuleMover` walk through a solid collider, and keeps it from pushing one aside, while rays
    /// and triggers still meet it.
    bool blocksWalkers = true;

protected:
    /// `scale` is the world scale without its signs.
    virtual Shape MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const = 0;
    void NoteChange();

    void OnEnable() override;
    void OnDisable() override;

    bool trigger = false;
    Vector3 center{0};

private:
    friend class CollisionWorld;
    friend class TriggerTracker;

    void OnTransformChanged() override { NoteChange(); }
    void OnParentChanged() override { NoteChange(); }
    void OnLayerChanged() override { NoteChange(); }

    /// Who hears of its contacts, as the tracker found them while nothing has been rearranged since.
    struct Hearers {
        std::uint64_t arrangement = 0;
        Ref<RigidBody> body;
        std::vector<std::pair<Ref<Component>, ITriggerListener*>> listeners;
    };

    /// Its entry in the collision world while it is on.
    ColliderProxy* proxy = nullptr;
    mutable Hearers hearers;
    /// It has moved before, so it is likely to again, also once it is switched off and on.
    bool hasMoved = false;
    /// The proxy that the collision world keeps for a moment after it was switched off.
    std::uint64_t parkedSerial = 0;
    /// The zones that it was in when it was switched off.
    std::vector<Ref<Collider>> zonesLeftSilently;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

private:
    Shape MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const override;

    Vector3 size{1};
};

/// Its radius follows the largest axis of the scale.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return radius; }

private:
    Shape MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const override;

    float radius = 0.5f;
};

NAMED_ENUM(CapsuleAxis, X, Y, Z);

/// Its radius follows the larger scale across its axis; `height` is from tip to tip.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return radius; }
    float Height() const { return height; }

protected:
    Shape MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const override;

private:
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis axis = CapsuleAxis::Y;
};

}  // namespace scrap
