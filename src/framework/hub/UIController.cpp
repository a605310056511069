/*
 * Switches the main and map layers, by fades when the map opens and at once when it closes. Other
 * code meets here through the events, which this class mostly just carries.
 */
#include "framework/hub/UIController.h"

#include "engine/ui/CanvasGroup.h"

namespace scrap {

namespace {

constexpr float layerFadeTime = 1;

void SwitchAtOnce(CanvasGroup& layer, bool isOn) {
    // A fade still running would go on changing the alpha set below.
    layer.KillTweens();
    layer.SetAlpha(isOn ? 1 : 0);
    layer.SetInput(isOn);
}

}  // namespace

REGISTER_TYPE(UIController);

void UIController::Describe(Fields<UIController>& fields) { FIELDS(uiMainContent, uiMapContent); }

void UIController::ShowMapUIPrepare() {
    uiMainContent->SetInput(false);
    uiMainContent->TweenAlpha(0, layerFadeTime);
}

void UIController::ShowMapUI() {
    uiMapContent->KillTweens();
    uiMapContent->SetInput(true);
    uiMapContent->TweenAlpha(1, layerFadeTime);
}

void UIController::HideMapUI(float returnTime) {
    SwitchAtOnce(*uiMainContent, true);
    SwitchAtOnce(*uiMapContent, false);
    // It takes input at once, but shows only as what covered it goes.
    if (returnTime > 0) {
        uiMainContent->SetAlpha(0);
        uiMainContent->TweenAlpha(1, returnTime).SetEase(Ease::InQuad);
    }
    // Raised last, so listeners find both layers already switched.
    OnHideMap();
}

void UIController::InvokeOnRangeWeaponUpgradeAreaEnter(const WeaponUpgradeDataPart& curWeapon,
                                                       const WeaponUpgradeDataPart& nextWeapon, UIPosition uiPosition,
                                                       Action onBuyButtonClick) const {
    // The event expects the next weapon first. Both parameters have the same type, so the compiler
    // would not notice a wrong order.
    OnRangeWeaponUpgradeEnter(nextWeapon, curWeapon, uiPosition, onBuyButtonClick);
}

}  // namespace scrap
