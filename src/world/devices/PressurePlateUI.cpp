/*
 * Fills the weight panel with text and colour and fades it in or out.
 */
#include "world/devices/PressurePlateUI.h"

#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/PanelFade.h"

namespace scrap {

namespace {

constexpr float fadeTime = 0.5f;
constexpr float colorTime = 1;

}  // namespace

REGISTER_TYPE(PressurePlateUI);

void PressurePlateUI::Describe(Fields<PressurePlateUI>& fields) {
    FIELDS(content, weightText, weightImage, weightTextFormat, weightTextDoneColor);
}

void PressurePlateUI::UpdateWeight(float curWeight, float maxWeight) {
    weightText->SetText(Format(weightTextFormat, curWeight, maxWeight));
    // Uses the same limit as the plate, so 10 of 10 already shows the done colour, and falling to
    // 9 brings white back.
    const Color color = curWeight >= maxWeight ? weightTextDoneColor : Colors::white;
    weightText->TweenColor(color, colorTime);
    weightImage->TweenColor(color, colorTime);
}

void PressurePlateUI::FadeTo(float alpha) { FadePanel(*content, alpha, fadeTime); }

}  // namespace scrap
