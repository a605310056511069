/*
 * Shows the buying panel and the label of a resource pile. The panel listens to the hub: an entry
 * brings an anchor and a purchase callback, which the button runs, and an exit hides the panel.
 * The label is driven directly by its pile.
 */
#include "economy/offers/RVResourceStackUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/ADSController.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"

namespace scrap {

REGISTER_TYPE(RVResourceStackUI);
REGISTER_TYPE(RVWorldResourceStackUI);

namespace {

constexpr float appearTime = 0.5f;

}  // namespace

void RVResourceStackUI::Describe(Fields<RVResourceStackUI>& fields) {
    fields.Base<AnchoredPanel>();
    FIELDS(buyButton, rvText, ticketText);
}

void RVResourceStackUI::Start() {
    UIController& hub = *UIController::Instance;
    buyButton->OnClick.Subscribe(this, &RVResourceStackUI::OnBuyButtonClick);
    hub.OnRVResourceStackAreaEnter.Subscribe(this, &RVResourceStackUI::Instance_OnRVResourceStackAreaEnter);
    hub.OnRVResourceStackAreaExit.Subscribe(this, &RVResourceStackUI::Instance_OnRVResourceStackAreaExit);
    Hide(appearTime);
}

// The icon and the amount are already on the label over the pile.
void RVResourceStackUI::Instance_OnRVResourceStackAreaEnter(Ref<PlayerController>, const Sprite&, int,
                                                            Ref<Object> anchor, Action onBuy) {
    // Each entry replaces the callback, so the button buys from the pile entered last.
    onBuyCallback = std::move(onBuy);
    // The ticket is looked up on entry only; a change while the panel is open shows at the next
    // entry.
    UpdateText(ADSController::HasRvTicket());
    ShowAt(anchor, appearTime);
}

void RVResourceStackUI::Instance_OnRVResourceStackAreaExit() { Hide(appearTime); }

void RVResourceStackUI::UpdateText(bool hasRvTicket) {
    ticketText->SetActive(hasRvTicket);
    rvText->SetActive(!hasRvTicket);
}

void RVWorldResourceStackUI::Describe(Fields<RVWorldResourceStackUI>& fields) {
    FIELDS(content, resourceImage, resourceCountText);
}

void RVWorldResourceStackUI::Init(const Sprite& resourceSprite, int resourceCount) {
    for (const auto& image : resourceImage) image->SetSprite(resourceSprite);
    resourceCountText->SetText(FormatIntToBigNumber(resourceCount));
}

void RVWorldResourceStackUI::ScaleTo(float scale, Ease ease) {
    // Show and Hide can follow each other within the half second of a tween, and two tweens would
    // then pull the scale in opposite directions.
    content->KillTweens();
    content->TweenScale(scale, appearTime).SetEase(ease);
}

}  // namespace scrap
