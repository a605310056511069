/*
 * Builds the tweens of an object's pose. A Property pairs a getter with a setter, so one helper
 * can serve several parts of the pose, in world or local terms. Turn, Follow and Wobble supply a
 * Motion, whose function sets the pose for a progress t; they read the start pose inside the
 * function given to Tweens::Start, when that runs. Punches and shakes work out a list of offsets
 * and leave the movement to Wobble. The callbacks hold the object's address, so the object must
 * outlive them.
 */
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/Spline.h"

namespace scrap {
namespace {

using Tweens::Motion;

/// One property of an object's pose.
template <class T>
struct Property {
    T (Object::*get)() const;
    void (Object::*set)(T);
};

constexpr Property<Vector3> worldPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vector3> ownPosition{&Object::LocalPosition, &Object::SetLocalPosition};
// The type of `set` picks the Vector3 overload over the one that takes a float.
constexpr Property<Vector3> ownScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Vector3> ownAngles{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles};
constexpr Property<Quaternion> worldRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Quaternion> ownRotation{&Object::LocalRotation, &Object::SetLocalRotation};

Tween Move(Object& object, Property<Vector3> property, Vector3 end, float duration) {
    return Tweens::To(object, std::bind_front(property.get, &object), std::bind_front(property.set, &object), end,
                      duration);
}

Tween MoveVertically(Object& object, Property<Vector3> property, float end, float duration) {
    const auto get = [&object, property] { return (object.*property.get)().y; };
    const auto set = [&object, property](float y) {
        // Read again at each step, so that x and z keep whatever else has moved the object
        // meanwhile.
        const Vector3 position = (object.*property.get)();
        (object.*property.set)({position.x, y, position.z});
    };
    return Tweens::To(object, get, set, end, duration);
}

Motion Turn(Object& object, Property<Quaternion> property, Quaternion end) {
    const Quaternion start = (object.*property.get)();
    // The library's own blend, as ours would cut off an ease's overshoot.
    return {[&object, property, start, end](float t) { (object.*property.set)(glm::slerp(start, end, t)); },
            AngleBetween(start, end)};
}

Tween Follow(Object& object, Property<Vector3> position, Property<Quaternion> rotation, std::vector<Vector3> points,
             float duration, bool faceAhead) {
    return Tweens::Start(object, duration, [=, &object]() mutable {
        points.insert(points.begin(), (object.*position.get)());
        const Spline path(points);
        const auto apply = [=, &object](float t) {
            constexpr float lookAhead = 0.01f;
            (object.*position.set)(path.PointAt(t));
            // The heading runs from a point slightly behind to one slightly ahead, at t = 0.5 from
            // 0.49 to 0.51. Where the two coincide there is no heading, and the rotation stays.
            const Vector3 heading = Normalized(path.PointAt(t + lookAhead) - path.PointAt(t - lookAhead));
            if (faceAhead && heading != Vector3(0)) (object.*rotation.set)(LookRotation(heading));
        };
        return Motion{apply, path.Length()};
    });
}

/// Visits each offset from the start value in turn, and comes back.
Tween Wobble(Object& object, Property<Vector3> property, std::vector<Vector3> offsets, float duration) {
    // With 0 put at both ends, offsets a and b become 0, a, b, 0, which makes three swings. At t =
    // 0.5 the position is 1.5, so swing 1 is half done; OutQuad turns that into 0.75, and the
    // result lies three quarters of the way from a to b.
    offsets.insert(offsets.begin(), Vector3(0));
    offsets.emplace_back(0);
    const auto begin = [&object, property, offsets] {
        return Motion{[&object, property, offsets, start = (object.*property.get)()](float t) {
            const int swings = static_cast<int>(offsets.size()) - 1;
            const float position = Clamp01(t) * static_cast<float>(swings);
            // At t = 1 the position equals `swings`. The limit keeps it in the last swing, fully
            // done, which ends on the start value and reads no offset past the end.
            const int swing = std::min(static_cast<int>(position), swings - 1);
            const float eased = Evaluate(Ease::OutQuad, position - static_cast<float>(swing));
            (object.*property.set)(start + Lerp(offsets[swing], offsets[swing + 1], eased));
        }};
    };
    // Linear overall, since each swing has an ease of its own.
    return Tweens::Start(object, duration, begin).SetEase(Ease::Linear);
}

/// How far each swing reaches, falling evenly from 1 when it fades out.
std::vector<float> SwingReaches(float duration, int vibrato, bool fadeOut) {
    // The last swing is the way back, which Wobble adds. A duration of 0.5 with vibrato 10 gives 5
    // swings and, fading, the reaches 1, 0.8, 0.6 and 0.4. The minimum of 2 leaves at least one
    // reach, however short the tween.
    const int swings = std::max(2, TruncateToInt(duration * static_cast<float>(vibrato)));
    std::vector<float> reaches;
    for (int i = 0; i + 1 < swings; ++i) reaches.push_back(fadeOut ? 1 - static_cast<float>(i) / swings : 1);
    return reaches;
}

std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
    std::vector<Vector3> offsets;
    for (const float reach : SwingReaches(duration, vibrato, true)) {
        // Entries go along the punch and against it in turn, the latter scaled by `elasticity`.
        // With 0.5, the reaches 1, 0.8, 0.6 and 0.4 give the factors 1, -0.4, 0.6 and -0.2.
        offsets.push_back(punch * reach * (offsets.size() % 2 == 0 ? 1 : -elasticity));
    }
    return offsets;
}

/// Each swing goes back the way it came, give or take `randomness` degrees.
std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    std::vector<Vector3> offsets;
    Vector3 direction = Random().OnUnitSphere();
    for (const float reach : SwingReaches(duration, vibrato, fadeOut)) {
        // `strength` acts axis by axis, so an axis of 0 stays still. It is kept out of
        // `direction`, which remains a unit vector for the next turn.
        offsets.push_back(direction * strength * reach);
        const Vector3 axis = Random().OnUnitSphere();
        direction = AngleAxis(Random().Range(-randomness, randomness), axis) * -direction;
    }
    return offsets;
}

}  // namespace

// The world setter converts through the parent at each step, so `end` stays a place in the world
// even while the parent moves.
Tween Object::TweenPosition(Vector3 end, float duration) { return Move(*this, worldPosition, end, duration); }
Tween Object::TweenLocalPosition(Vector3 end, float duration) { return Move(*this, ownPosition, end, duration); }
Tween Object::TweenScale(Vector3 end, float duration) { return Move(*this, ownScale, end, duration); }
Tween Object::TweenY(float end, float duration) { return MoveVertically(*this, worldPosition, end, duration); }
Tween Object::TweenLocalY(float end, float duration) { return MoveVertically(*this, ownPosition, end, duration); }

Tween Object::TweenRotation(Vector3 degrees, float duration) {
    return Tweens::Start(*this, duration, [this, degrees] { return Turn(*this, worldRotation, FromEuler(degrees)); });
}

Tween Object::TweenLocalRotation(Vector3 degrees, float duration) {
    return Tweens::Start(*this, duration, [this, degrees] { return Turn(*this, ownRotation, FromEuler(degrees)); });
}

Tween Object::TweenSpin(Vector3 degrees, float duration) {
    return Tweens::Start(*this, duration, [this, degrees] {
        // The angles are scaled before they become a rotation, so 720 degrees make two full turns,
        // where a blend between the two end rotations would find no difference. Each step sets out
        // from `start`, so rounding errors do not add up.
        return Motion{
            [this, degrees, start = localRotation](float t) { SetLocalRotation(start * FromEuler(degrees * t)); },
            Length(degrees)};
    });
}

Tween Object::TweenLookAt(Vector3 point, float duration, bool tilt) {
    return Tweens::Start(*this, duration, [this, point, tilt] {
        // Without `tilt` the difference in height is dropped. If nothing remains, as for a point
        // straight above, the end is the present rotation and the object does not turn.
        const Vector3 direction = Normalized((point - Position()) * Vector3(1, tilt ? 1 : 0, 1));
        return Turn(*this, worldRotation, direction == Vector3(0) ? Rotation() : LookRotation(direction));
    });
}

Tween Object::TweenPath(std::vector<Vector3> points, float duration, bool faceAhead) {
    return Follow(*this, worldPosition, worldRotation, std::move(points), duration, faceAhead);
}

Tween Object::TweenLocalPath(std::vector<Vector3> points, float duration, bool faceAhead) {
    // Position and facing are both in the parent's space, so the path moves and turns along with
    // the parent.
    return Follow(*this, ownPosition, ownRotation, std::move(points), duration, faceAhead);
}

Tween Object::PunchScale(Vector3 punch, float duration, int vibrato, float elasticity) {
    return Wobble(*this, ownScale, PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween Object::PunchPosition(Vector3 punch, float duration, int vibrato, float elasticity) {
    return Wobble(*this, ownPosition, PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween Object::PunchRotation(Vector3 punch, float duration, int vibrato, float elasticity) {
    return Wobble(*this, ownAngles, PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween Object::ShakePosition(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // The random offsets are drawn here, at the call, while the position that they are added to is
    // read when Wobble's own function runs.
    return Wobble(*this, ownPosition, ShakeOffsets(duration, strength, vibrato, randomness, fadeOut), duration);
}

Tween Object::ShakeRotation(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Wobble(*this, ownAngles, ShakeOffsets(duration, strength, vibrato, randomness, fadeOut), duration);
}

Tween Object::ShakeScale(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Wobble(*this, ownScale, ShakeOffsets(duration, strength, vibrato, randomness, fadeOut), duration);
}

}  // namespace scrap
