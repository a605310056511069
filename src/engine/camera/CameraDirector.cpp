/*
 * Each update takes the leading virtual camera's shot, blends towards it after a change of lead,
 * and writes the result to the director's object and to the camera on or below it. Enabled
 * directors sit in a run-local list, which enabling and disabling keep up to date. With no leading
 * camera, a director leaves everything as it was.
 */
#include "engine/camera/CameraDirector.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace scrap {
namespace {

struct EnabledDirectors : std::vector<CameraDirector*> {};

}  // namespace

REGISTER_TYPE(CameraDirector);

void CameraDirector::Describe(Fields<CameraDirector>& fields) {
    FIELDS(blendTime, blendEase);
    INSPECT(current, IsBlending);
}

void CameraDirector::OnEnable() { RunLocal<EnabledDirectors>().push_back(this); }
void CameraDirector::OnDisable() { std::erase(RunLocal<EnabledDirectors>(), this); }

void CameraDirector::UpdateAll() {
    for (CameraDirector* director : RunLocal<EnabledDirectors>()) Errors::Guard(director, [&] { director->Direct(); });
}

void CameraDirector::Direct() {
    VirtualCamera* leading = VirtualCamera::Leading();
    if (!leading) return;
    if (current != leading) {
        current = leading;
        // On the first lead `shown` is still empty, so the shot cuts straight in. A change in
        // mid-blend starts from the blended shot, not from the old camera's.
        blendStart = shown;
        blendElapsed = 0;
    }

    Object& object = GetObject();
    Camera* camera = object.GetComponentInChildren<Camera>();
    if (!camera) throw DataError("there is no camera on or below the director");
    shown = Blend(leading->Advance(Screen::Aspect()));
    // Only the object gets the shake; `shown` stays without it, since the next blend may start
    // from there.
    object.SetPosition(shown->position + shown->rotation * ImpulseSource::ShakeAt(shown->position));
    object.SetRotation(shown->rotation);
    camera->fieldOfView = shown->fieldOfView;
}

Shot CameraDirector::Blend(const Shot& goal) {
    blendElapsed += Time::Delta();
    // Comes before the division below, so that a `blendTime` of 0 cuts at once and never divides
    // by zero.
    if (blendElapsed >= blendTime) blendStart.reset();
    if (!blendStart) return goal;
    const float share = Evaluate(blendEase, blendElapsed / blendTime);
    // Angle by angle, so that the horizon stays level on the way.
    const Vector3 from = ToEuler(blendStart->rotation);
    const Vector3 to = ToEuler(goal.rotation);
    const Vector3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
    return {Lerp(blendStart->position, goal.position, share), FromEuler(from + turn * share),
            Lerp(blendStart->fieldOfView, goal.fieldOfView, share)};
}

}  // namespace scrap
