/*
 * Runs three endless visual loops, each begun when its object is enabled. The text wave and the
 * sprite colours are routines that wait between steps, while the image fade is one tween with
 * endless loops. The text and image components are found in Validate, which therefore has to run
 * before OnEnable.
 */
#include "framework/presentation/ColorAndTextLoops.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"

namespace scrap {

REGISTER_TYPE(LoopTextAnimation);
REGISTER_TYPE(LoopFadingEffect);
REGISTER_TYPE(SpriteColorChanger);

void LoopTextAnimation::Describe(Fields<LoopTextAnimation>& fields) { FIELDS(height, duration, ease); }

void LoopTextAnimation::Validate() { textToAnimate = GetObject().RequireComponent<Text>(); }

void LoopTextAnimation::StartAnimation() {
    // Without this, a second call would send two waves over the same characters.
    StopAnimation();
    StartRoutine(Wave());
}

Routine LoopTextAnimation::Wave() {
    constexpr float characterPause = 0.1f;
    constexpr float turnPause = 0.3f;
    for (bool isForward = true;; isForward = !isForward) {
        const int count = textToAnimate->CharacterCount();
        for (int step = 0; step < count; ++step) {
            // With four characters the order is 0, 1, 2, 3 and then, after the pause, 3, 2, 1, 0.
            Lift(isForward ? step : count - 1 - step);
            co_await Seconds(characterPause);
        }
        // This also makes the endless loop wait when the text has no characters.
        co_await Seconds(turnPause);
    }
}

void LoopTextAnimation::Lift(int index) {
    // The way down starts when the way up is complete, so a character is busy for twice
    // `duration`, and its neighbours set off meanwhile.
    textToAnimate->TweenCharacterOffset(index, {0, height}, duration).OnComplete(this, [this, index] {
        textToAnimate->TweenCharacterOffset(index, {0, 0}, duration).SetEase(ease);
    });
}

void LoopFadingEffect::Describe(Fields<LoopFadingEffect>& fields) { FIELDS(targetAlpha, duration, ease); }

void LoopFadingEffect::Validate() {
    targetImage = GetObject().RequireComponent<Image>();
    startColor = targetImage->GetColor();
    // A value of 80 becomes 0.8, but 1 stays 1 and means opaque, not one percent.
    if (targetAlpha > 1) targetAlpha /= 100;
}

void LoopFadingEffect::OnEnable() {
    // The last fade may have been killed midway, so each showing starts again from the stored
    // colour.
    targetImage->SetColor(startColor);
    fadeTween = targetImage->TweenColor(WithAlpha(startColor, targetAlpha), duration)
                    .SetEase(ease)
                    .SetLoops(endless, Loop::Yoyo);
}

void SpriteColorChanger::Describe(Fields<SpriteColorChanger>& fields) {
    FIELDS(target, colors, changeColorTimePerPart);
}

void SpriteColorChanger::Validate() {
    if (!target) target = GetObject().RequireComponent<SpriteRenderer>();
}

void SpriteColorChanger::OnEnable() {
    StopAllRoutines();
    StartRoutine(Cycle());
}

Routine SpriteColorChanger::Cycle() {
    while (true) {
        for (const Color color : colors) {
            const Tween change = target->TweenColor(color, changeColorTimePerPart);
            co_await change;
        }
        // With an empty list the inner loop never waits, and without this the routine would never
        // give up the frame.
        co_await NextFrame();
    }
}

}  // namespace scrap
