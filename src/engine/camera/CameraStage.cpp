/*
 * Shifts a shot along its own axes, and lets a component do so after one chosen step, by an offset
 * that a tween can move.
 */
#include "engine/camera/CameraStage.h"

namespace scrap {

REGISTER_TYPE(CameraOffset);

void Shot::Shift(Vector3 offset, bool keepComposition) {
    const Vector3 way = rotation * offset;
    if (lookPoint && keepComposition) {
        // How far the shot is turned away from looking straight at the point; applied again from
        // the new place, it keeps the point equally far off centre.
        const Quaternion offCenter = glm::inverse(LookRotation(*lookPoint - position)) * rotation;
        rotation = LookRotation(*lookPoint - position - way) * offCenter;
    } else if (lookPoint) {
        *lookPoint += way;
    }
    position += way;
}

void CameraOffset::Describe(Fields<CameraOffset>& fields) { FIELDS(offset, applyAfter, keepComposition); }

void CameraOffset::Adjust(Shot& shot, ShotStep after) {
    if (after == applyAfter) shot.Shift(offset, keepComposition && after != ShotStep::Body);
}

Tween CameraOffset::TweenOffset(Vector3 end, float duration) {
    const auto get = [this] { return offset; };
    const auto set = [this](Vector3 value) { offset = value; };
    return Tweens::To(*this, get, set, end, duration);
}

}  // namespace scrap
