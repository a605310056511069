/*
 * Decides when to ask the player for a rating. The enabler waits for a location to finish loading,
 * then raises the hub's show event and calls the service's popup. The panel listens to the hub's
 * show and hide events from Start on, while the trigger looks only at the service's flag.
 */
#include "framework/rate/RateUs.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/hub/UIController.h"
#include "framework/panels/PanelFade.h"
#include "framework/registry/Singleton.h"
#include "service/ServiceClient.h"
#include "world/loading/SceneController.h"

namespace scrap {

REGISTER_TYPE(RateUsPopupEnabler);
REGISTER_TYPE(RateUsPopupTrigger);
REGISTER_TYPE(RateUsUI);

void RateUsPopupEnabler::Describe(Fields<RateUsPopupEnabler>& fields) { FIELDS(minSceneToShowRateUs); }

void RateUsPopupEnabler::OnCreate() {
    Singleton::GetSingleton<SceneController>().OnLocationLoadEndEvent.Subscribe(
        this, &RateUsPopupEnabler::SceneController_OnLocationLoadEndEvent);
}

void RateUsPopupEnabler::SceneController_OnLocationLoadEndEvent(LocationKey key) {
    constexpr float delay = 3;
    // The minimum itself qualifies: only locations below it are left out.
    if (key < minSceneToShowRateUs || Service().WasRatePopupShown()) return;
    CallAfter(delay, [] {
        Singleton::GetSingleton<UIController>().InvokeOnShowRateUs();
        Service().ShowRatePopup(0);
    });
}

void RateUsPopupTrigger::Describe(Fields<RateUsPopupTrigger>& fields) { FIELDS(interactableArea); }

void RateUsPopupTrigger::Start() {
    // The flag is read once, so a zone that has already started stays when the popup is shown
    // later.
    if (Service().WasRatePopupShown()) GetObject().Destroy();
}

void RateUsUI::Describe(Fields<RateUsUI>& fields) { FIELDS(content); }

void RateUsUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    hub.OnShowRateUs.Subscribe(this, &RateUsUI::Show);
    hub.OnHideRateUs.Subscribe(this, &RateUsUI::Hide);
}

void RateUsUI::Hide() { FadePanelOut(*content, 0); }

}  // namespace scrap
