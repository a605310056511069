/*
 * Tells code and the scene about clicks, and tweens a feedback scale down on a press and,
 * overshooting a little, back to 1 on a release.
 */
#include "engine/ui/Button.h"

#include "engine/core/RunLocal.h"

namespace scrap {
namespace {

constexpr float dipTime = 0.06f;
constexpr float springTime = 0.25f;

struct AnyClick : Event<> {};

}  // namespace

REGISTER_TYPE(Button);

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Control>();
    FIELDS(onClick, pressedScale);
}

Event<>& Button::OnAnyClick() { return RunLocal<AnyClick>(); }

void Button::Press(Vector2) { TweenFeedback(pressedScale, dipTime, Ease::OutQuad); }

void Button::Release() { TweenFeedback(1, springTime, Ease::OutBack); }

void Button::Click() {
    OnAnyClick()();
    OnClick();
    onClick.Invoke();
}

void Button::TweenFeedback(float end, float duration, Ease ease) {
    // The old tween would go on writing the scale too; the new one starts from wherever it had
    // got.
    feedback.Kill();
    feedback = Tweens::Value(*this, feedbackScale, end, duration, [this](float scale) { feedbackScale = scale; });
    feedback.SetEase(ease).SetClock(Clock::Real);
}

}  // namespace scrap
