/*
 * Shows the offline income as a scrolling list of icons and amounts, with one button to take it
 * and one to multiply it by watching an ad. Init has to come before Show, since it fills the list
 * and connects the buttons. The panel pays nothing itself: it passes the presses on as events, and
 * the listener decides what follows.
 */
#include "regions/income/OfflineIncomeUI.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/core/Format.h"
#include "engine/platform/Haptics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/OzrikApp.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/common/Extensions.h"
#include "framework/panels/PanelFade.h"
#include "framework/registry/Singleton.h"

namespace scrap {
namespace {

constexpr float showTime = 0.3f;
constexpr float hideTime = 0.5f;

}  // namespace

REGISTER_TYPE(ResourceItemUI);

void ResourceItemUI::Describe(Fields<ResourceItemUI>& fields) { FIELDS(Icon, MiniIcon, AmountText); }

void ResourceItemUI::Init(int amount, const Sprite& sprite) {
    SetAmountText(ConvertValue(amount));
    SetIcons(sprite);
}

void ResourceItemUI::SetIcons(const Sprite& sprite) {
    Icon->SetSprite(sprite);
    MiniIcon->SetSprite(sprite);
}

void ResourceItemUI::SetAmountText(std::string text) { AmountText->SetText(std::move(text)); }

std::string ResourceItemUI::ConvertValue(int value) { return FormatIntToBigNumber(value); }

REGISTER_TYPE(OfflineIncomeUI);

void OfflineIncomeUI::Describe(Fields<OfflineIncomeUI>& fields) {
    FIELDS(content, rvButton, continueButton, rvText, rvTextFormat, scrollRect, resourceItemPrefab, particles);
}

void OfflineIncomeUI::Init(const ResourceTable& income, int multiplier) {
    rvButton->OnClick.Subscribe(this, &OfflineIncomeUI::RvButton_OnClick);
    continueButton->OnClick.Subscribe(this, &OfflineIncomeUI::ContinueButton_OnClick);
    for (const auto& [type, amount] : income) {
        // Rows are added and earlier ones are not removed, so a second Init would list the income
        // twice.
        resourceItemPrefab.InstantiateAs<ResourceItemUI>(scrollRect.Get()).Init(amount, IconOf(type));
    }
    rvText->SetText(Format(rvTextFormat, multiplier));
}

void OfflineIncomeUI::Show() {
    content->SetAlpha(0);
    SetActive(*content);
    // The particle systems are switched on from the fade's callback, not along with the panel.
    FadePanelIn(*content, showTime, {this, [this] {
                                         for (const auto& system : particles) SetActive(*system);
                                     }});
    Singleton::GetSingleton<AnalyticsController>().OnRewardedOfferShow(OzrikApp::AD_REWARDED_GETX2_OFFLINE_INCOME, "");
}

void OfflineIncomeUI::Hide() {
    // The content is switched off in the callback, since doing it here would cut the fade short.
    FadePanelOut(*content, hideTime, {this, [this] { SetInactive(*content); }});
    Haptics::Pulse(HapticType::Light);
}

// Acts on the whole content group, so both buttons are locked or freed together.
void OfflineIncomeUI::SetPressable(bool value) { content->SetInteractable(value); }

void OfflineIncomeUI::RvButton_OnClick() {
    // The panel stays open here, as an ad may not be available; whoever listens hides it once the
    // ad has closed.
    OnRvButtonPressed();
    Haptics::Pulse(HapticType::Light);
}

void OfflineIncomeUI::ContinueButton_OnClick() {
    // Taking the plain income needs no further answer, so the panel starts to close before the
    // listener pays.
    Hide();
    OnContinueButtonPressed();
    Haptics::Pulse(HapticType::Light);
}

}  // namespace scrap
