/*
 * Plays a scaling, a scroll, a set of punches or a row of sprites on enabling. The tweened effects
 * share one pattern: OnEnable starts a delay, its callback starts the real tween, and OnDisable
 * kills whichever is pending. The sprites run in a routine that does its own waiting.
 */
#include "framework/presentation/OnShowEffects.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace scrap {

REGISTER_TYPE(OnShowScaler);
REGISTER_TYPE(OnShowScrollBar);
REGISTER_TYPE(OnShowShaker);
REGISTER_TYPE(OnShowSpritesAnimation);

void OnShowScaler::Describe(Fields<OnShowScaler>& fields) { FIELDS(startScale, duration, delay, curve); }

void OnShowScaler::OnEnable() {
    // Set ahead of the delay, so that the object does not wait at full size. The goal was read in
    // OnCreate, and a showing cut short does not change it.
    GetObject().SetLocalScale(startScale);
    delayTween =
        CallAfter(delay, [this] { scaleTween = GetObject().TweenScale(defaultScale, duration).SetEase(curve); });
}

void OnShowScaler::OnDisable() {
    // If only the scaling were killed, a pending delay could still start it after the object was
    // hidden.
    delayTween.Kill();
    scaleTween.Kill();
}

void OnShowScrollBar::Describe(Fields<OnShowScrollBar>& fields) {
    FIELDS(delay, scrollTime, startValue, endValue, curve);
}

void OnShowScrollBar::Validate() { scrollbar = GetObject().RequireComponent<Slider>(); }

void OnShowScrollBar::SetScrollValue(float value) { scrollbar->SetValue(value); }

void OnShowScrollBar::OnEnable() {
    currentValue = startValue;
    // Puts the bar back at its start for the length of the delay, whatever the last showing left.
    SetScrollValue(currentValue);
    delayTween = CallAfter(delay, [this] {
        const auto show = [this](float value) {
            currentValue = value;
            SetScrollValue(currentValue);
        };
        // Starts from `currentValue`, which `show` then keeps in step with the bar.
        scrollTween = Tweens::Value(*this, currentValue, endValue, scrollTime, show).SetEase(curve);
    });
}

void OnShowScrollBar::OnDisable() {
    delayTween.Kill();
    scrollTween.Kill();
}

void OnShowShaker::Describe(Fields<OnShowShaker>& fields) {
    FIELDS(shakerTypes, scaleShake, scaleShakeTime, scaleShakeDelay, rotationShake, rotationShakeTime,
           rotationShakeDelay, positionShake, positionShakeTime, positionShakeDelay);
}

void OnShowShaker::OnEnable() {
    // Each kind has its own delay and time, so the punches may overlap.
    Schedule(ShakerType::Scale, &Object::PunchScale, scaleShake, scaleShakeTime, scaleShakeDelay);
    Schedule(ShakerType::Rotation, &Object::PunchRotation, rotationShake, rotationShakeTime, rotationShakeDelay);
    Schedule(ShakerType::Position, &Object::PunchPosition, positionShake, positionShakeTime, positionShakeDelay);
}

void OnShowShaker::Schedule(ShakerType type, Punch punch, Vector3 strength, float time, float delay) {
    constexpr int vibrations = 10;
    constexpr float elasticity = 1;
    // A kind listed twice still punches once, because OnEnable schedules each kind a single time.
    if (!Contains(shakerTypes, type)) return;
    // The callback puts the punch in the slot that held its delay, so OnDisable needs to kill just
    // one tween for each kind. The arguments are captured by value, as this call has returned by
    // the time they are used.
    tweens[type] =
        CallAfter(delay, [=, this] { tweens[type] = (GetObject().*punch)(strength, time, vibrations, elasticity); });
}

void OnShowShaker::OnDisable() {
    for (const auto& [type, tween] : tweens) tween.Kill();
}

void OnShowSpritesAnimation::Describe(Fields<OnShowSpritesAnimation>& fields) {
    FIELDS(frameSequences, delayBetweenFrame, delayToAnimation);
}

void OnShowSpritesAnimation::SetFrame(const Sprite& sprite) { GetObject().RequireComponent<Image>().SetSprite(sprite); }

Routine OnShowSpritesAnimation::PlayFrames() {
    // There must be at least one frame, as `at` throws on an empty list. The first frame stands
    // through the delay and then takes its normal turn: with a delay of 1 and a pause of 0.1 it
    // shows for 1.1 seconds.
    SetFrame(frameSequences.at(0));
    co_await Seconds(delayToAnimation);
    for (const Sprite& frame : frameSequences) {
        SetFrame(frame);
        co_await Seconds(delayBetweenFrame);
    }
}

}  // namespace scrap
