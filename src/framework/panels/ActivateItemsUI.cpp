/*
 * Connects the hub's show and hide events to an anchored panel with one button, which runs the
 * action that came with the latest show event.
 */
#include "framework/panels/ActivateItemsUI.h"

#include "engine/ui/Button.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Singleton.h"

namespace scrap {

namespace {

constexpr float fadeTime = 0.5f;

}  // namespace

REGISTER_TYPE(ActivateItemsUI);

void ActivateItemsUI::Describe(Fields<ActivateItemsUI>& fields) {
    fields.Base<AnchoredPanel>();
    FIELDS(useButton);
}

void ActivateItemsUI::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    useButton->OnClick.Subscribe(this, &ActivateItemsUI::OnUseButtonClick);
    hub.OnShowActivateUI.Subscribe(this, &ActivateItemsUI::UIController_OnShowActivateUI);
    hub.OnHideActivateUI.Subscribe(this, [this] { Hide(fadeTime); });
}

void ActivateItemsUI::UIController_OnShowActivateUI(Ref<Object> anchor, Action onButtonClick) {
    // Stored before the panel appears, so a click runs the action of this anchor and not the
    // previous one.
    onButtonClickAction = std::move(onButtonClick);
    ShowAt(anchor, fadeTime);
}

}  // namespace scrap
