/*
 * Shows a resource offer beside an anchor and passes a press of its button to the callback that
 * came with the offer. Hub events drive it: a show event stores the callback, fills in the count,
 * icon and label, and fades the panel in, while a hide event or the melee bench's exit event fades
 * it out.
 */
#include "player/upgrades/WeaponUpgradeRVUI.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/ADSController.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Singleton.h"

namespace scrap {
namespace {

constexpr float fadeTime = 0.5f;

}  // namespace

REGISTER_TYPE(WeaponUpgradeRVUI);

void WeaponUpgradeRVUI::Describe(Fields<WeaponUpgradeRVUI>& fields) {
    fields.Base<AnchoredPanel>();
    FIELDS(buyButton, resourceCountText, rvText, ticketText, resourceImageText);
}

void WeaponUpgradeRVUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    buyButton->OnClick.Subscribe(this, &WeaponUpgradeRVUI::OnBuyButtonClick);
    hub.OnShowWorkbenchRVUI.Subscribe(this, &WeaponUpgradeRVUI::UIController_OnShowWorkbenchRVUI);
    hub.OnHideWorkbenchRVUI.Subscribe(this, &WeaponUpgradeRVUI::UIController_OnHideWorkbenchRVUI);
    // The melee bench raises only this event when the player leaves; the ranged bench raises the
    // hide event itself.
    hub.OnWeaponUpgradeAreaExit.Subscribe(this, &WeaponUpgradeRVUI::UIController_OnHideWorkbenchRVUI);
    Hide(fadeTime);
}

void WeaponUpgradeRVUI::Update() {
    // Hiding clears `isShown`, so a lost anchor starts one fade and not a new one in each frame.
    if (isShown && !uiPosition) UIController_OnHideWorkbenchRVUI();
}

void WeaponUpgradeRVUI::UIController_OnShowWorkbenchRVUI(Ref<Object> anchor, ResourceType resource, int count,
                                                         Action onClick) {
    isShown = true;
    Setup(resource, count, std::move(onClick));
    UpdateText(ADSController::HasRvTicket());
    ShowAt(anchor, fadeTime);
}

void WeaponUpgradeRVUI::UIController_OnHideWorkbenchRVUI() {
    isShown = false;
    Hide(fadeTime);
}

void WeaponUpgradeRVUI::Setup(ResourceType resource, int count, Action onClick) {
    OnClickCallback = std::move(onClick);
    resourceCountText->SetText(std::to_string(count));
    resourceImageText->SetSprite(IconOf(resource));
}

void WeaponUpgradeRVUI::UpdateText(bool hasRvTicket) {
    ticketText->SetActive(hasRvTicket);
    rvText->SetActive(!hasRvTicket);
}

}  // namespace scrap
