/*
 * Drives the panel of a timed station with tweens: the bar fills over one craft and is emptied for
 * the next, while the whole panel fades and scales in or out.
 */
#include "economy/crafting/TimeCraftProcessUI.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"

namespace scrap {

REGISTER_TYPE(TimeCraftProcessUI);

void TimeCraftProcessUI::Describe(Fields<TimeCraftProcessUI>& fields) {
    FIELDS(content, productionFillImage, craftResourceImage, craftCountText);
    INSPECT(resourceType, resourceCount);
}

void TimeCraftProcessUI::Init(ResourceType resource, int startCount) {
    resourceType = resource;
    resourceCount = startCount;
    productionFillImage->SetFill(0);
    craftResourceImage->SetSprite(IconOf(resource));
}

void TimeCraftProcessUI::UpdateCount(int count) {
    resourceCount = count;
    craftCountText->SetText(SimpleTypeExtentions::FormatIntToBigNumber(count));
}

void TimeCraftProcessUI::DoFillImage(float targetValue, float time) {
    // The fill runs on from wherever the bar stands, so ResetFillImage has to come between two
    // crafts.
    productionFillImage->KillTweens();
    productionFillImage->TweenFill(targetValue, time);
}

void TimeCraftProcessUI::ResetFillImage() {
    productionFillImage->KillTweens();
    productionFillImage->SetFill(0);
}

void TimeCraftProcessUI::TweenPresence(float end) {
    constexpr float time = 1;
    // Alpha and scale are tweened on two different targets, so both are stopped; otherwise a Hide
    // still under way would work against a new Show.
    content->KillTweens();
    content->GetObject().KillTweens();
    content->TweenAlpha(end, time);
    content->GetObject().TweenScale(end, time).SetEase(Ease::OutBounce);
}

}  // namespace scrap
