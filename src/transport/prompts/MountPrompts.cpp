/*
 * Shows button prompts over carts, boats and docks when the UI hub's events ask for them. A show
 * event stores an anchor and an action and brings the panel up at the anchor; a click on the
 * button runs the stored action. A hide event takes the panel down but keeps the action. The
 * actions are dropped when the anchor vanishes under a shown prompt, which `Update` watches for.
 */
#include "transport/prompts/MountPrompts.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/hub/UIController.h"
#include "framework/panels/PanelFade.h"
#include "framework/registry/Singleton.h"

namespace scrap {
namespace {

constexpr float fadeTime = 0.3f;

// The other group goes at once, without a fade, so the two buttons aren't seen together. The shown
// group is activated before its fade starts.
void ShowInPlaceOf(CanvasGroup& shown, CanvasGroup& other) {
    other.GetObject().SetActive(false);
    shown.GetObject().SetActive(true);
    FadePanel(shown, 1, fadeTime);
}

}  // namespace

REGISTER_TYPE(CartMountUI);
REGISTER_TYPE(BoatMountUI);
REGISTER_TYPE(DockCanvasUI);

void TransportPrompt::ShowPrompt() {
    isShown = true;
    ShowAt(uiPosition, fadeTime);
}

void TransportPrompt::HidePrompt() {
    isShown = false;
    Hide(fadeTime);
}

void TransportPrompt::Update() {
    // `HidePrompt` clears `isShown`, so a lost anchor is handled once and not again in each
    // following frame. A prompt that is already hidden keeps its actions even if its anchor goes.
    if (!isShown || uiPosition) return;
    HidePrompt();
    DropActions();
}

// Mounting and dismounting

void MountPromptBase::Describe(Fields<MountPromptBase>& fields) {
    fields.Base<AnchoredPanel>();
    FIELDS(mountUI, dismountUI, mountButton, dismountButton);
}

void MountPromptBase::ListenToButtons() {
    // `MountPromptBase` has no `Start` of its own, so each kind must call this from its `Start`,
    // or its buttons do nothing.
    mountButton->OnClick.Subscribe(this, &MountPromptBase::OnMountButtonClick);
    dismountButton->OnClick.Subscribe(this, &MountPromptBase::OnDismountButtonClick);
}

void MountPromptBase::ShowMountUI() {
    ShowInPlaceOf(*mountUI, *dismountUI);
    ShowPrompt();
}

void MountPromptBase::ShowDismountUI() {
    ShowInPlaceOf(*dismountUI, *mountUI);
    ShowPrompt();
}

void MountPromptBase::ShowMountUIAt(Ref<Object> anchor, Action action) {
    // The anchor must be set before the show, which reads it. Mounting and dismounting share this
    // one anchor but keep separate actions, so a new mount request leaves the dismount action as
    // it was.
    uiPosition = anchor;
    OnMountAction = std::move(action);
    ShowMountUI();
}

void MountPromptBase::ShowDismountUIAt(Ref<Object> anchor, Action action) {
    uiPosition = anchor;
    OnDismountAction = std::move(action);
    ShowDismountUI();
}

void MountPromptBase::HideMountUI() {
    // This takes down the whole panel, whichever half is showing. When switching from mounting to
    // dismounting, the mount hide therefore has to come before the dismount show; after it, it
    // would remove the new prompt as well.
    HidePrompt();
    FadePanel(*mountUI, 0, fadeTime);
}

void MountPromptBase::HideDismountUI() {
    HidePrompt();
    FadePanel(*dismountUI, 0, fadeTime);
}

void CartMountUI::Describe(Fields<CartMountUI>& fields) { fields.Base<MountPromptBase>(); }

void CartMountUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    hub.OnShowCartMountUI.Subscribe(this, &CartMountUI::UIController_OnShowCartMountUI);
    hub.OnHideCartMountUI.Subscribe(this, &CartMountUI::UIController_OnHideCartMountUI);
    hub.OnShowCartDismountUI.Subscribe(this, &CartMountUI::UIController_OnShowCartDismountUI);
    hub.OnHideCartDismountUI.Subscribe(this, &CartMountUI::UIController_OnHideCartDismountUI);
    ListenToButtons();
}

void BoatMountUI::Describe(Fields<BoatMountUI>& fields) { fields.Base<MountPromptBase>(); }

void BoatMountUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    hub.OnShowBoatMountUI.Subscribe(this, &BoatMountUI::UIController_OnShowBoatMountUI);
    hub.OnHideBoatMountUI.Subscribe(this, &BoatMountUI::UIController_OnHideBoatMountUI);
    hub.OnShowBoatDismountUI.Subscribe(this, &BoatMountUI::UIController_OnShowBoatDismountUI);
    hub.OnHideBoatDismountUI.Subscribe(this, &BoatMountUI::UIController_OnHideBoatDismountUI);
    ListenToButtons();
}

// Calling a boat

void DockCanvasUI::Describe(Fields<DockCanvasUI>& fields) {
    fields.Base<AnchoredPanel>();
    FIELDS(spawnBoatButton);
}

void DockCanvasUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    hub.OnSpawnBoatUIShow.Subscribe(this, &DockCanvasUI::UIController_OnSpawnBoatUIShow);
    hub.OnSpawnBoatUIHide.Subscribe(this, &DockCanvasUI::UIController_OnSpawnBoatUIHide);
    spawnBoatButton->OnClick.Subscribe(this, &DockCanvasUI::OnSpawnBoatButtonClick);
}

void DockCanvasUI::UIController_OnSpawnBoatUIShow(Ref<Object> anchor, Action action) {
    // A new request replaces both the anchor and the action, so the button acts for whoever asked
    // last.
    uiPosition = anchor;
    OnSpawnBoatAction = std::move(action);
    ShowSpawnBoatUI();
}

}  // namespace scrap
