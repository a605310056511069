#pragma once

#include "economy/catalogue/ResourceType.h"
#include "framework/panels/AnchoredPanel.h"

namespace scrap {

class Button;
class Image;
class Text;

/// A weapon bench's offer of a missing resource, for an advertisement or a reward ticket.
class WeaponUpgradeRVUI : public AnchoredPanel {
public:
    static void Describe(Fields<WeaponUpgradeRVUI>& fields);

private:
    void Start() override;
    /// Hides an offer whose anchor has gone.
    void Update() override;

    void UIController_OnShowWorkbenchRVUI(Ref<Object> anchor, ResourceType resource, int count, Action onClick);
    void UIController_OnHideWorkbenchRVUI();
    void Setup(ResourceType resource, int count, Action onClick);
    void UpdateText(bool hasRvTicket);
    void OnBuyButtonClick() { OnClickCallback(); }

    Ref<Button> buyButton;
    Ref<Text> resourceCountText;
    Ref<Object> rvText;
    Ref<Object> ticketText;
    Ref<Image> resourceImageText;
    Action OnClickCallback;
    bool isShown = false;
};

}  // namespace scrap
