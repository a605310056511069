/*
 * Fills and fades the panels of the melee and the ranged bench. The base class holds the shared
 * behaviour, and the subclasses pick the hub events and the current weapon. An enter event shows
 * the next weapon with its power gain and cost, a max level event shows the current weapon
 * instead, and an exit event fades the panel out. `Listen` has to run first, because it finds the
 * player whom the cost and the current weapon are read from.
 */
#include "player/upgrades/WeaponUpgradeUI.h"

#include <cmath>

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/ResourceNeedPrefab.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"
#include "framework/panels/PanelFade.h"
#include "player/character/PlayerController.h"
#include "player/upgrades/WeaponUpgradeData.h"
#include "player/weapons/CharactersWeaponController.h"

namespace scrap {
namespace {

constexpr float fadeTime = 0.5f;

// Rounds down, so 2.9 is shown as 2, and a negative value moves away from zero: -0.5 becomes -1.
std::string PowerText(const std::string& format, float power) {
    return Format(format, static_cast<int>(std::floor(power)));
}

}  // namespace

REGISTER_TYPE(MelleeWeaponUpgradeUI);
REGISTER_TYPE(RangeWeaponUpgradeUI);

void WeaponUpgradeUIBase::Describe(Fields<WeaponUpgradeUIBase>& fields) {
    FIELDS(content, nextLevelBG, needResourcesPartParent, needResourceTemplate, weaponImage, powerText, powerTextFormat,
           buyButton, noResourceColor, maxLevelBG, curPowerText, curPowerTextFormat, curWeaponImage);
}

void WeaponUpgradeUIBase::Listen(UIController::UpgradeOffer& onEnter, Event<>& onExit, Event<Ref<Object>>& onMaxLevel) {
    player = Singleton::GetSingleton<PlayerController>();
    onEnter.Subscribe(this, &WeaponUpgradeUIBase::UIController_OnEnter);
    onExit.Subscribe(this, &WeaponUpgradeUIBase::Hide);
    onMaxLevel.Subscribe(this, &WeaponUpgradeUIBase::UIController_OnMaxLevel);
    buyButton->OnClick.Subscribe(this, &WeaponUpgradeUIBase::OnBuyButtonClick);
    Hide();
}

void WeaponUpgradeUIBase::UIController_OnEnter(const WeaponUpgradeDataPart& nextWeapon,
                                               const WeaponUpgradeDataPart& curWeapon, Ref<Object> anchor, Action buy) {
    buyButtonCallback = std::move(buy);
    weaponImage->SetSprite(nextWeapon.weapon->WeaponSprite());
    ShowCost(nextWeapon.needResourcesToUpgrade);
    // A current weapon that is on no rung still arrives wrapped in one with an empty price, so the
    // gain can be taken for it too.
    powerText->SetText(PowerText(powerTextFormat, nextWeapon.weapon->WeaponPower() - curWeapon.weapon->WeaponPower()));
    Show(anchor, false);
}

void WeaponUpgradeUIBase::ShowCost(const ResourceTable& cost) {
    const InventoryDataHolder& inventory = *player->inventoryDataHolder;
    std::size_t used = 0;
    for (const auto& [resource, count] : cost) {
        // A row is made only when the cost is longer than any shown before. After a cost of three
        // resources, a cost of two reuses the first two rows and makes none.
        if (used == needResourcePart.size()) {
            needResourcePart.emplace_back(
                needResourceTemplate.InstantiateAs<ResourceNeedPrefab>(needResourcesPartParent.Get()));
        }
        const Color color = inventory.HasResource(resource, count) ? Colors::white : noResourceColor;
        needResourcePart[used++]->Setup(resource, count, color);
    }
    // Surplus rows are switched off but kept. Reused rows are switched on again, as a shorter cost
    // may have hidden them earlier.
    for (std::size_t row = 0; row < needResourcePart.size(); ++row) {
        needResourcePart[row]->GetObject().SetActive(row < used);
    }
    // The button needs the whole price, so one short resource disables it. This is worked out once
    // per showing, and a change in the stock reaches the panel only when it is shown again.
    buyButton->SetInteractable(inventory.HasResource(cost));
}

void WeaponUpgradeUIBase::UIController_OnMaxLevel(Ref<Object> anchor) {
    curWeaponImage->SetSprite(CurrentWeapon().WeaponSprite());
    curPowerText->SetText(PowerText(curPowerTextFormat, CurrentWeapon().WeaponPower()));
    Show(anchor, true);
}

void WeaponUpgradeUIBase::Show(Ref<Object> anchor, bool isMaxLevel) {
    nextLevelBG->SetActive(!isMaxLevel);
    maxLevelBG->SetActive(isMaxLevel);
    // `PutAway` deactivates the content after a fade-out, so it has to be active again before it
    // can fade in.
    SetActive(*content);
    GetRectTransform(*content)->Follow(anchor);
    FadePanelIn(*content, fadeTime);
}

void WeaponUpgradeUIBase::Hide() {
    // It fades where it stands, as anchored panels do.
    GetRectTransform(*content)->StopFollowing();
    // Deactivation is left to the callback, since doing it here would cut the fade off.
    FadePanelOut(*content, fadeTime, {this, &WeaponUpgradeUIBase::PutAway});
}

void WeaponUpgradeUIBase::PutAway() {
    SetInactive(*content);
    GetRectTransform(*content)->StopFollowing();
}

void MelleeWeaponUpgradeUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    Listen(hub.OnWeaponUpgradeAreaEnter, hub.OnWeaponUpgradeAreaExit, hub.OnWeaponUpgradeMaxLevel);
}

const WeaponStatsBase& MelleeWeaponUpgradeUI::CurrentWeapon() const {
    return *player->playerWeaponController->CurMelleeWeapon();
}

void RangeWeaponUpgradeUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    Listen(hub.OnRangeWeaponUpgradeEnter, hub.OnRangeWeaponUpgradeAreaExit, hub.OnRangeWeaponMaxLevel);
}

const WeaponStatsBase& RangeWeaponUpgradeUI::CurrentWeapon() const {
    return *player->playerWeaponController->CurRangeWeapon();
}

}  // namespace scrap
