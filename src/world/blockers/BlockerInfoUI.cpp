/*
 * Fills the need bubble with one row for each resource of a cost, and animates the bubble as it
 * appears, hides and reacts to payments. SetupResourcesUI throws the old rows away, makes new ones
 * from the template and keeps them by type, so that later updates can find the row of a resource.
 * Counts can therefore only be updated after the rows have been set up. Showing and hiding first
 * settle whatever animation is still running.
 */
#include "world/blockers/BlockerInfoUI.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"

namespace scrap {

namespace {

constexpr float shakeTime = 1;
const Vector3 shakeStrength{0.1f};

}  // namespace

REGISTER_TYPE(BlockerInfoResourceNeedUIPart);
REGISTER_TYPE(BlockerInfoUI);

void BlockerInfoResourceNeedUIPart::Describe(Fields<BlockerInfoResourceNeedUIPart>& fields) {
    FIELDS(resourceImage, curCountText, maxCountText, countTextFormat);
    INSPECT(curCount, maxCount);
}

void BlockerInfoResourceNeedUIPart::Initialization(ResourceType resourceType, int count, bool isForLongSymbols) {
    maxCount = count;
    maxCountText->SetText(CountText(maxCount, isForLongSymbols));
    UpdateCount(0, isForLongSymbols);
    resourceImage->SetSprite(IconOf(resourceType));
}

void BlockerInfoResourceNeedUIPart::UpdateCount(int count, bool isForLongSymbols) {
    curCount = count;
    curCountText->SetText(CountText(curCount, isForLongSymbols));
}

std::string BlockerInfoResourceNeedUIPart::CountText(int count, bool isForLongSymbols) const {
    return Format(countTextFormat, isForLongSymbols ? FormatIntToBigNumber(count) : std::to_string(count));
}

void BlockerInfoUI::Describe(Fields<BlockerInfoUI>& fields) {
    FIELDS(content, resourceNeedParrent, resourceNeedTemplate, isForLongSymbols);
}

void BlockerInfoUI::SetupResourcesUI(const ResourceTable& openCost) {
    DestroyAllPaths();
    for (const auto& [type, needed] : openCost) {
        auto& row = resourceNeedTemplate.InstantiateAs<BlockerInfoResourceNeedUIPart>(resourceNeedParrent.Get());
        row.Initialization(type, needed, isForLongSymbols);
        resourcesNeedUIParts[type] = row;
    }
}

void BlockerInfoUI::UpdateResourcesUI(ResourceType type, int count) {
    UIShakeAnimation();
    if (const auto row = resourcesNeedUIParts.GetOr(type)) row->UpdateCount(count, isForLongSymbols);
}

// Each entry restarts the shake, so after several entries just the last shake is left running. An
// empty table causes none.
void BlockerInfoUI::UpdateResourcesUI(const ResourceTable& delivered) {
    for (const auto& [type, count] : delivered) UpdateResourcesUI(type, count);
}

// Destroys the whole object of each row, then empties the table so that no later update reaches a
// destroyed row.
void BlockerInfoUI::DestroyAllPaths() {
    for (const auto& [type, row] : resourcesNeedUIParts) row->GetObject().Destroy();
    resourcesNeedUIParts.Clear();
}

void BlockerInfoUI::Show(float time) {
    SettledPanel().TweenScale(1, time).SetEase(Ease::OutBounce);
    content->TweenAlpha(1, time / 2);
}

void BlockerInfoUI::Hide(float time) {
    SettledPanel().TweenScale(0, time).SetEase(Ease::InBack);
    content->TweenAlpha(0, time);
}

void BlockerInfoUI::HideImmediatly() {
    SettledPanel().SetLocalScale(0);
    content->SetAlpha(0);
}

void BlockerInfoUI::UIShakeAnimation() {
    Object& panel = content->GetObject();
    // Without this, a payment during a shake would start the next one from a distorted scale.
    panel.CompleteTweens();
    panel.ShakeScale(shakeTime, shakeStrength);
}

Object& BlockerInfoUI::SettledPanel() {
    // The fade stops where it is, so the next one goes on from the present alpha without a jump.
    // Scale tweens jump to their end instead: a Hide in the middle of Show's bounce shrinks from
    // 1.
    content->KillTweens();
    content->GetObject().CompleteTweens();
    return content->GetObject();
}

}  // namespace scrap
