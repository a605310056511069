/*
 * Keeps objects spinning, bobbing, pulsing or drifting without end. The first three are routines
 * that start one tween for each cycle or half cycle and wait out its time, while the drift is a
 * single tween over random points. The resting position or scale is read once in OnCreate, so that
 * a showing cut short does not shift it.
 */
#include "framework/presentation/Loops.h"

#include "framework/common/Extensions.h"

namespace scrap {

REGISTER_TYPE(Rotator);
REGISTER_TYPE(UpDownMover);
REGISTER_TYPE(UpDownScaler);
REGISTER_TYPE(FogAnimation);

void Rotator::Describe(Fields<Rotator>& fields) { FIELDS(axis, time, curva); }

Routine Rotator::Turn() {
    while (true) {
        // The tween and the wait share this one draw, so a turn ends as the next begins. An axis
        // of (0, 2, 0) gives 720 degrees about y in that time.
        const float duration = GetRandom(time);
        GetObject().TweenSpin(axis * 360.0f, duration).SetEase(curva);
        co_await Seconds(duration);
    }
}

void UpDownMover::Describe(Fields<UpDownMover>& fields) { FIELDS(randomStartTime, moveAmplitude, moveTime); }

void UpDownMover::OnCreate() {
    startPos = GetObject().LocalPosition();
    // The start is the lowest point of the movement, not its middle.
    finishPos = startPos + Axis::up * moveAmplitude;
}

void UpDownMover::OnEnable() {
    StopAllRoutines();
    StartRoutine(Bob());
}

Routine UpDownMover::Bob() {
    co_await Seconds(GetRandom(randomStartTime));
    for (bool isRising = true;; isRising = !isRising) {
        GetObject().TweenLocalPosition(isRising ? finishPos : startPos, moveTime / 2).SetEase(Ease::Linear);
        co_await Seconds(moveTime / 2);
    }
}

void UpDownScaler::Describe(Fields<UpDownScaler>& fields) { FIELDS(randomStartTime, scaleAmplitude, scaleTime, ease); }

void UpDownScaler::OnCreate() {
    startScale = GetObject().LocalScale();
    // The amplitude is added, not multiplied: a scale of 2 with an amplitude of 0.5 pulses between
    // 2 and 2.5.
    finishScale = startScale + scaleAmplitude;
}

void UpDownScaler::OnDisable() {
    StopAllRoutines();
    // Stopping the routine only prevents the next half; the one under way is a tween and has to be
    // killed as well.
    GetObject().KillTweens();
}

Routine UpDownScaler::Pulse() {
    co_await Seconds(GetRandom(randomStartTime));
    for (bool isGrowing = true;; isGrowing = !isGrowing) {
        const Tween half = GetObject().TweenScale(isGrowing ? finishScale : startScale, scaleTime / 2).SetEase(ease);
        co_await half;
    }
}

void FogAnimation::OnCreate() {
    constexpr int pointCount = 20;
    startPoint = Position();
    // Each offset is taken from the start point, not from the point before, so the offsets do not
    // add up.
    for (int i = 0; i < pointCount; ++i) pathPoint.push_back(startPoint + Random().InsideUnitSphere());
}

void FogAnimation::OnEnable() {
    constexpr float driftTime = 50;
    // The last drift may have been killed anywhere along the path.
    GetObject().SetPosition(startPoint);
    moveTween = GetObject().TweenPath(pathPoint, driftTime).SetEase(Ease::Linear).SetLoops(endless, Loop::Yoyo);
}

}  // namespace scrap
