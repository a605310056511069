#include "transport/prompts/MountPrompts.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/hub/UIController.h"
#include "framework/panels/PanelFade.h"
#include "framework/registry/Singleton.h"

namespace scrap {
namespace {

constexpr float fadeTime = 0.3f;

void ShowInPlaceOf(CanvasGroup& shown, CanvasGroup& other) {
    other.GetObject().SetActive(false);
    shown.GetObject().SetActive(true);
    FadePanel(shown, 1, fadeTime);
}

}  // namespace

REGISTER_TYPE(CartMountUI);
REGISTER_TYPE(BoatMountUI);
REGISTER_TYPE(DockCanvasUI);

void TransportPrompt::ShowPrompt(Ref<Object> anchor) {
    isShown = true;
    ShowAt(anchor, fadeTime);
}

void TransportPrompt::HidePrompt() {
    isShown = false;
    Hide(fadeTime);
}

void TransportPrompt::Update() {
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
    mountButton->OnClick.Subscribe(this, &MountPromptBase::OnMountButtonClick);
    dismountButton->OnClick.Subscribe(this, &MountPromptBase::OnDismountButtonClick);
}

void MountPromptBase::ShowMountUI(Ref<Object> anchor, Action action) {
    OnMountAction = std::move(action);
    ShowInPlaceOf(*mountUI, *dismountUI);
    ShowPrompt(anchor);
}

void MountPromptBase::ShowDismountUI(Ref<Object> anchor, Action action) {
    OnDismountAction = std::move(action);
    ShowInPlaceOf(*dismountUI, *mountUI);
    ShowPrompt(anchor);
}

void MountPromptBase::HideMountUI() {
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
    hub.OnShowCartMountUI.Subscribe(this, &CartMountUI::ShowMountUI);
    hub.OnHideCartMountUI.Subscribe(this, &CartMountUI::HideMountUI);
    hub.OnShowCartDismountUI.Subscribe(this, &CartMountUI::ShowDismountUI);
    hub.OnHideCartDismountUI.Subscribe(this, &CartMountUI::HideDismountUI);
    ListenToButtons();
}

void BoatMountUI::Describe(Fields<BoatMountUI>& fields) { fields.Base<MountPromptBase>(); }

void BoatMountUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    hub.OnShowBoatMountUI.Subscribe(this, &BoatMountUI::ShowMountUI);
    hub.OnHideBoatMountUI.Subscribe(this, &BoatMountUI::HideMountUI);
    hub.OnShowBoatDismountUI.Subscribe(this, &BoatMountUI::ShowDismountUI);
    hub.OnHideBoatDismountUI.Subscribe(this, &BoatMountUI::HideDismountUI);
    ListenToButtons();
}

// Calling a boat

void DockCanvasUI::Describe(Fields<DockCanvasUI>& fields) {
    fields.Base<AnchoredPanel>();
    FIELDS(spawnBoatButton);
}

void DockCanvasUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    hub.OnSpawnBoatUIShow.Subscribe(this, &DockCanvasUI::ShowSpawnBoatUI);
    hub.OnSpawnBoatUIHide.Subscribe(this, &DockCanvasUI::HideSpawnBoatUI);
    spawnBoatButton->OnClick.Subscribe(this, &DockCanvasUI::OnSpawnBoatButtonClick);
}

void DockCanvasUI::ShowSpawnBoatUI(Ref<Object> anchor, Action action) {
    OnSpawnBoatAction = std::move(action);
    ShowPrompt(anchor);
}

}  // namespace scrap
