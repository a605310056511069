/*
 * Answers movement with dust, stretching and trailing. Footstep events, subscribed to on creation,
 * lead to PuffAt, which takes a particle from the pool. MoveScaler compares positions from frame
 * to frame and lets StretchRate turn the difference into a change of scale, while MoveToTarget
 * moves closer to its aim each frame.
 */
#include "framework/presentation/MotionEffects.h"

#include "engine/scene/Pool.h"
#include "player/body/AnimCatcher.h"

namespace scrap {

REGISTER_TYPE(FootPoofController);
REGISTER_TYPE(MoveScaler);
REGISTER_TYPE(MoveToTarget);

void FootPoofController::Describe(Fields<FootPoofController>& fields) {
    FIELDS(animCather, footPoofParticle, leftFootSpawnPoint, rightFootSpawnPoint, footAliveTime);
}

void FootPoofController::OnCreate() {
    animCather->OnLeftFootInGroundEvent.Subscribe(this, [this] { PuffAt(*leftFootSpawnPoint); });
    animCather->OnRightFootInGroundEvent.Subscribe(this, [this] { PuffAt(*rightFootSpawnPoint); });
}

void FootPoofController::PuffAt(const Object& foot) const {
    // The despawn is requested together with the spawn, so no puff has to be tracked.
    Pool::Despawn(Pool::Spawn(footPoofParticle, foot.Position(), foot.Rotation()), footAliveTime);
}

void MoveScaler::Describe(Fields<MoveScaler>& fields) { FIELDS(minScale, maxScale, scaleSpeed, scaleBackSpeed); }

void MoveScaler::Start() {
    startScale = GetObject().LocalScale();
    lastPosition = Position();
}

void MoveScaler::Update() {
    // This is a distance for one frame: at 60 frames a second, the object stretches only above 6
    // units a second.
    constexpr float leastTravel = 0.1f;
    const Vector3 newPosition = Position();
    // The exchange yields the old position while storing the new one. The absolute value drops the
    // direction, so left and right stretch alike.
    const Vector3 travel = glm::abs(newPosition - std::exchange(lastPosition, newPosition));
    const Vector3 scale = GetObject().LocalScale();
    GetObject().SetLocalScale(Length(travel) > leastTravel ? scale + StretchRate(travel) * scaleSpeed * Time::Delta()
                                                           : Lerp(scale, startScale, Time::Delta() * scaleBackSpeed));
}

Vector3 MoveScaler::StretchRate(Vector3 travel) const {
    Vector3 rate(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Only an axis with strictly the greatest travel grows, while the others shrink: a travel
        // of (0.3, 0.1, 0) gives a rate of (0.3, -0.1, 0). If two axes tie for the greatest, the
        // rate stays zero.
        if (travel[axis] <= travel[(axis + 1) % 3] || travel[axis] <= travel[(axis + 2) % 3]) continue;
        rate = -travel;
        rate[axis] = travel[axis];
    }
    const Vector3 scale = GetObject().LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis at or past a limit holds still in both directions, until the return to the start
        // scale in Update has brought it back inside.
        if (scale[axis] >= maxScale[axis] || scale[axis] <= minScale[axis]) rate[axis] = 0;
    }
    return rate;
}

void MoveToTarget::Describe(Fields<MoveToTarget>& fields) { FIELDS(target, offset, isLocalCords, speed); }

void MoveToTarget::Update() {
    const Vector3 aim = (isLocalCords ? target->LocalPosition() : target->Position()) + offset;
    // Covers a share of the remaining distance: at a speed of 5 and a frame of 0.02 seconds that
    // is a tenth, so the object slows as it gets near.
    GetObject().SetPosition(Lerp(Position(), aim, speed * Time::Delta()));
}

}  // namespace scrap
