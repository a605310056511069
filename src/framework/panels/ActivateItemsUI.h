#pragma once

#include "framework/panels/AnchoredPanel.h"

namespace scrap {

class Button;

/// The button that stands over a usable device and runs its action.
class ActivateItemsUI : public AnchoredPanel {
public:
    static void Describe(Fields<ActivateItemsUI>& fields);

private:
    void Start() override;

    void UIController_OnShowActivateUI(Ref<Object> anchor, Action onButtonClick);
    void OnUseButtonClick() { onButtonClickAction(); }

    Ref<Button> useButton;
    Action onButtonClickAction;
};

}  // namespace scrap
