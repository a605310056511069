#pragma once

#include "framework/panels/AnchoredPanel.h"

namespace scrap {

class Button;
class Image;
class PlayerController;
class Sprite;
class Text;

/// The screen panel that offers a resource stack for an advertisement or a ticket.
class RVResourceStackUI : public AnchoredPanel {
public:
    static void Describe(Fields<RVResourceStackUI>& fields);

private:
    void Start() override;

    void Instance_OnRVResourceStackAreaEnter(Ref<PlayerController> player, const Sprite& resourceSprite,
                                             int resourceCount, Ref<Object> anchor, Action onBuy);
    void Instance_OnRVResourceStackAreaExit();
    void OnBuyButtonClick() { onBuyCallback(); }
    void UpdateText(bool hasRvTicket);

    Ref<Button> buyButton;
    Ref<Object> rvText;
    Ref<Object> ticketText;
    Action onBuyCallback;
};

/// The label over a resource stack: its icon and amount.
class RVWorldResourceStackUI : public Component {
public:
    static void Describe(Fields<RVWorldResourceStackUI>& fields);

    void Init(const Sprite& resourceSprite, int resourceCount);
    void Show() { ScaleTo(1, Ease::OutBounce); }
    void Hide() { ScaleTo(0, Ease::InBack); }

private:
    void ScaleTo(float scale, Ease ease);

    Ref<Object> content;
    std::vector<Ref<Image>> resourceImage;
    Ref<Text> resourceCountText;
};

}  // namespace scrap
