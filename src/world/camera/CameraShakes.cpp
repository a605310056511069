/*
 * Shakes the camera in two ways: by tweening the position of the camera's own object, or by
 * emitting from an impulse source, on request or after a delay.
 */
#include "world/camera/CameraShakes.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/render/Camera.h"

namespace scrap {
namespace {

constexpr float firstShakeDelay = 1;

}  // namespace

REGISTER_TYPE(CameraShaker);
REGISTER_TYPE(ImpulsTester);
REGISTER_TYPE(FirstShaker);

void CameraShaker::CameraShakePreset::Describe(Fields<CameraShakePreset>& fields) {
    FIELDS(duration, strench, vibrato, randomless, fadeout);
}

void CameraShaker::OnSingletonCreate() { camera = GetObject().RequireComponent<Camera>(); }

void CameraShaker::Shake(const CameraShakePreset& preset, bool isUseTimeScale) {
    Object& body = camera->GetObject();
    // Completing, rather than killing, lets the old shake finish its movement, so the new one does
    // not start from a displaced position. It completes every tween on this object, not just
    // shakes.
    body.CompleteTweens();
    // On the real clock the shake goes on while game time is slowed or stopped.
    body.ShakePosition(preset.duration, Vector3(preset.strench), preset.vibrato, preset.randomless, preset.fadeout)
        .SetClock(isUseTimeScale ? Clock::Game : Clock::Real);
}

void ImpulsTester::Describe(Fields<ImpulsTester>& fields) {
    FIELDS(impulseSource);
    ACTIONS(Impulse);
}

void ImpulsTester::Impulse() { impulseSource->Emit(); }

void FirstShaker::Describe(Fields<FirstShaker>& fields) { FIELDS(impulseSource); }

void FirstShaker::Start() {
    CallAfter(firstShakeDelay, [this] { impulseSource->Emit(); });
}

}  // namespace scrap
