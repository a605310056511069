#pragma once

#include <vector>

#include "economy/modifiers/ModifiersUpgradesData.h"
#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class ModifierButton;
class Modifiers;
class Text;
class UIController;

/// The panel on which the player picks an upgrade after a level-up.
class ModifiersUI : public Component {
public:
    static void Describe(Fields<ModifiersUI>& fields);

private:
    void Start() override;
    void UIController_OnLevelUpAnimationEnd(int level, Action callback);
    void FillButtons(const std::vector<ModifierUpgrade>& choices);
    void Button_OnButtonPressed(ModifierUpgrade upgrade);
    void Show();
    void Hide();
    void FinishHiding();
    void SetParticlesActive(bool value) const;

    Ref<CanvasGroup> content;
    Ref<Text> levelText;
    std::vector<Ref<ModifierButton>> buttons;
    std::vector<Ref<Object>> particles;
    /// Real seconds after the fade in which the chosen icon ends its flight.
    float animationCompleteDelay = 0.5f;

    Ref<UIController> uiController;
    Ref<Modifiers> modifiers;
    Action modifierSelectCallback;
    /// Whose choice the panel offers.
    int shownLevel = 0;
    Tween pendingDeactivation;
};

}  // namespace scrap
