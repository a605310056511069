/*
 * Turns a value within a range into the fill of an image, and fades the bar's group. Setup comes
 * before UpdateValue, as the range is 0 to 0 until then.
 */
#include "framework/panels/ProgressBar.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/common/Extensions.h"

namespace scrap {

namespace {

constexpr float fillTime = 0.5f;
constexpr float fadeTime = 1;

}  // namespace

REGISTER_TYPE(ProgressBar);

void ProgressBar::Describe(Fields<ProgressBar>& fields) { FIELDS(content, fillImage); }

void ProgressBar::Setup(float curValue, float min, float max) {
    minValue = min;
    maxValue = max;
    fillImage->SetFill(FillFor(curValue));
}

void ProgressBar::UpdateValue(float value) {
    // Two fill tweens at once would pull the image towards different values.
    Tweens::Kill(*fillImage);
    fillImage->TweenFill(FillFor(value), fillTime);
}

void ProgressBar::Show() { content->TweenAlpha(1, fadeTime); }
void ProgressBar::Hide() { content->TweenAlpha(0, fadeTime); }

// In a range from 0 to 20, a value of 5 gives a fill of 0.25.
float ProgressBar::FillFor(float value) const { return Remap(value, minValue, maxValue, 0.0f, 1.0f); }

}  // namespace scrap
