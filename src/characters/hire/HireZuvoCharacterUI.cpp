/*
 * Shows the cost and the buy button of a hire spot. The hub's enter event delivers the cost, the
 * anchor and the buy action; the handler stores the action, rebuilds the rows and shows the panel,
 * and the exit event fades it out.
 */
#include "characters/hire/HireZuvoCharacterUI.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/ResourceNeedPrefab.h"
#include "engine/ui/Button.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"

namespace scrap {
namespace {

constexpr float fadeTime = 0.5f;

}  // namespace

REGISTER_TYPE(HireZuvoCharacterUI);

void HireZuvoCharacterUI::Describe(Fields<HireZuvoCharacterUI>& fields) {
    fields.Base<AnchoredPanel>();
    FIELDS(resourceNeedPrefab, resourceNeedParent, buyButton, noResourceColor);
}

void HireZuvoCharacterUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    // Subscribed once, and reads onBuyAction at the press, so a new spot only has to replace the
    // stored action.
    buyButton->OnClick.Subscribe(this, [this] { onBuyAction(); });
    hub.OnHireZuvoAreaEnter.Subscribe(this, &HireZuvoCharacterUI::Hub_OnHireZuvoAreaEnter);
    hub.OnHireZuvoAreaExit.Subscribe(this, [this] { Hide(fadeTime); });
}

void HireZuvoCharacterUI::Hub_OnHireZuvoAreaEnter(const ResourceTable& cost, Ref<Object> anchor, Action buy) {
    onBuyAction = std::move(buy);
    // Judged once for the whole cost: if a single resource falls short, every row takes
    // noResourceColor, even those of which the player holds enough.
    const bool canPay = Singleton::GetSingleton<PlayerController>().inventoryDataHolder->HasResource(cost);
    DestroyAllChild(*resourceNeedParent);
    for (const auto& [type, amount] : cost) {
        auto& row = resourceNeedPrefab.InstantiateAs<ResourceNeedPrefab>(resourceNeedParent.Get());
        row.Setup(type, amount, canPay ? Colors::white : noResourceColor);
    }
    buyButton->SetInteractable(canPay);
    ShowAt(anchor, fadeTime);
}

}  // namespace scrap
