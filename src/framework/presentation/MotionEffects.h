#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class AnimCatcher;

/// Puts a puff of dust where a character's foot comes down.
class FootPoofController : public Component {
public:
    static void Describe(Fields<FootPoofController>& fields);

private:
    void OnCreate() override;

    void PuffAt(const Object& foot) const;

    Ref<AnimCatcher> animCather;
    Prefab footPoofParticle;
    Ref<Object> leftFootSpawnPoint;
    Ref<Object> rightFootSpawnPoint;
    float footAliveTime = 0.5f;
};

/// Stretches its object along the axis that it moves on most, and lets it spring back at rest.
class MoveScaler : public Component {
public:
    static void Describe(Fields<MoveScaler>& fields);

private:
    void Start() override;
    void Update() override;

    Vector3 StretchRate(Vector3 travel) const;

    Vector3 minScale{0};
    Vector3 maxScale{0};
    float scaleSpeed = 0;
    float scaleBackSpeed = 0;
    Vector3 startScale{1};
    Vector3 lastPosition{0};
};

/// Makes its object trail after another.
class MoveToTarget : public Component {
public:
    static void Describe(Fields<MoveToTarget>& fields);

private:
    void Update() override;

    Ref<Object> target;
    Vector3 offset{0};
    /// Aims at the target's local position as if that were a point of the world.
    bool isLocalCords = false;
    float speed = 0;
};

}  // namespace scrap
