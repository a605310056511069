/*
 * Holds the effects shared by celebrations: rays that turn and pulse until stopped, letters that
 * hop in waves, and particles that restart. Play and Stop belong together, as neither the pulse
 * nor the turning ends by itself.
 */
#include "regions/screens/Celebration.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace scrap {
namespace {

constexpr float dimAlpha = 0.7f;
constexpr float pulseTime = 3;
const Vector3 halfTurn{0, 0, 180};
// With the tween based on speed, a half turn of 180 degrees takes 36 seconds.
constexpr float degreesPerSecond = 5;

const Vector2 jumpOffset{0, 20};
constexpr float jumpTime = 0.3f;
constexpr float letterPause = 0.1f;
constexpr float passPause = 0.3f;

Routine WaveOnce(Ref<Text> text, bool isForwards) {
    const int count = text->CharacterCount();
    for (int i = 0; i < count; ++i) {
        // Backwards, the index is mirrored: of five letters, step 0 moves letter 4. The hop is not
        // awaited, so the next letter starts after 0.1 seconds while this one is still in the air.
        HopLetter(*text, isForwards ? i : count - 1 - i, jumpOffset, Ease::OutBounce);
        co_await Seconds(letterPause);
    }
}

}  // namespace

REGISTER_TYPE(CelebrationRays);

CanvasGroup& CelebrationRays::Group() const { return GetObject().RequireComponent<CanvasGroup>(); }

void CelebrationRays::Play() {
    // Ending the earlier run first lets Play be called repeatedly without stacking pulses and
    // turns.
    rayAlphaAnimation.Stop();
    rayRotateTween.Kill();
    rayAlphaAnimation = StartRoutine(Pulse());
    rayRotateTween =
        GetObject().TweenSpin(halfTurn, degreesPerSecond).SetSpeedBased().SetLoops(endless, Loop::Incremental);
    rayRotateTween.SetEase(Ease::Linear);
}

void CelebrationRays::Stop() {
    rayRotateTween.Kill();
    rayAlphaAnimation.Stop();
    // The fade has to be killed before alpha is set, or it could raise the rays again.
    Group().KillTweens();
    Group().SetAlpha(0);
}

Routine CelebrationRays::Pulse() {
    while (true) {
        co_await Group().TweenAlpha(dimAlpha, pulseTime);
        co_await Group().TweenAlpha(1, pulseTime);
    }
}

void HopLetter(Text& text, int letter, Vector2 offset, Ease landing) {
    text.TweenCharacterOffset(letter, offset, jumpTime).OnComplete(&text, [&text, letter, landing] {
        // The way back starts only when the way up is complete, so a hop lasts 0.6 seconds.
        text.TweenCharacterOffset(letter, Vector2(0), jumpTime).SetEase(landing);
    });
}

Routine WaveLetters(Ref<Text> text) {
    co_await WaveOnce(text, true);
    co_await Seconds(passPause);
    co_await WaveOnce(text, false);
    co_await Seconds(passPause);
    co_await WaveOnce(text, true);
}

void PlayEffects(const std::vector<Ref<Object>>& effects) {
    for (const auto& effect : effects) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

}  // namespace scrap
