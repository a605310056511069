/*
 * Fills and shows the panel over a workbench in answer to the interface controller's events. The
 * enter event brings the recipe, both batch sizes, the anchor and two callbacks; the exit event
 * fades the panel out. The bench sends the enter event again after a purchase, so the same path
 * also refreshes the numbers. The panel does no buying itself: its buttons call back into the
 * bench.
 */
#include "economy/crafting/CraftWorkbenchUI.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "economy/crafting/ResourcesCraftTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/hub/UIController.h"

namespace scrap {

REGISTER_TYPE(CraftWorkbenchUI);

namespace {

constexpr float fadeTime = 0.5f;

}  // namespace

void CraftWorkbenchUI::Describe(Fields<CraftWorkbenchUI>& fields) {
    fields.Base<AnchoredPanel>();
    FIELDS(inResourceImages, outResourseImages, inResourceSmallText, outResourseSmallText, inResourceBigText,
           outResourseBigText, buySmallButton, buyBigButton, noResourceColor);
}

void CraftWorkbenchUI::Start() {
    UIController::Instance->OnCraftAreaEnter.Subscribe(this, &CraftWorkbenchUI::Instance_OnCraftAreaEnter);
    UIController::Instance->OnCraftAreaExit.Subscribe(this, &CraftWorkbenchUI::Instance_OnCraftAreaExit);
    buySmallButton->OnClick.Subscribe(this, &CraftWorkbenchUI::OnBuy1ButtonClick);
    buyBigButton->OnClick.Subscribe(this, &CraftWorkbenchUI::OnBuyMaxButtonClick);
    // The panel stays hidden until a bench is entered, since the buttons have no callbacks before
    // that.
    Hide(fadeTime);
}

void CraftWorkbenchUI::Instance_OnCraftAreaEnter(Ref<PlayerController>, Ref<ResourcesCraftTable> craftTable,
                                                 int maxCraftCount, int smallCraftCount, Ref<Object> anchor,
                                                 Action buySmall, Action buyMax) {
    // The buttons are subscribed once, in Start, and call whatever is stored here, so each enter
    // event points them at the bench that sent it.
    buy1ButtonCallback = std::move(buySmall);
    buyMaxButtonCallback = std::move(buyMax);
    Setup(*craftTable, maxCraftCount, smallCraftCount);
    ShowAt(anchor, fadeTime);
}

void CraftWorkbenchUI::Instance_OnCraftAreaExit() { Hide(fadeTime); }

void CraftWorkbenchUI::Setup(const ResourcesCraftTable& resourcesCraftTable, int maxBuyCount, int smallBuyCount) {
    const auto& recipe = resourcesCraftTable.craftData;
    for (const auto& image : inResourceImages) image->SetSprite(IconOf(recipe.inResource));
    for (const auto& image : outResourseImages) image->SetSprite(IconOf(recipe.outResource));

    inResourceSmallText->SetText(std::to_string(recipe.countInResource * smallBuyCount));
    outResourseSmallText->SetText(std::to_string(recipe.countOutResource * smallBuyCount));
    // Without an affordable craft the small offer disappears, while the big one stays visible but
    // cannot be pressed.
    buySmallButton->GetObject().SetActive(smallBuyCount > 0);

    // With nothing to buy, the big offer shows the price of one craft.
    const bool canBuy = maxBuyCount > 0;
    // At 3 per craft, a batch of 4 shows 12; a batch of 0 shows 3 in the warning colour, beside an
    // output of 0.
    inResourceBigText->SetText(std::to_string(recipe.countInResource * (canBuy ? maxBuyCount : 1)));
    inResourceBigText->SetColor(canBuy ? Colors::white : noResourceColor);
    outResourseBigText->SetText(std::to_string(recipe.countOutResource * maxBuyCount));
    buyBigButton->SetInteractable(canBuy);
}

}  // namespace scrap
