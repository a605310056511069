/*
 * Opens the panel of upgrade choices when the hub reports the end of a level-up animation, and
 * passes the pressed choice on to the modifiers. The level and the hub's callback are kept from
 * the opening until a button is pressed. Closing takes two steps, a fade and then a delay, before
 * the content is switched off.
 */
#include "economy/modifiers/ModifiersUI.h"

#include "economy/modifiers/ModifierButton.h"
#include "economy/modifiers/Modifiers.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/hub/UIController.h"
#include "framework/panels/PanelFade.h"

namespace scrap {
namespace {

constexpr float fadeTime = 0.5f;

}  // namespace

REGISTER_TYPE(ModifiersUI);

void ModifiersUI::Describe(Fields<ModifiersUI>& fields) {
    FIELDS(content, levelText, buttons, particles, animationCompleteDelay);
}

void ModifiersUI::Start() {
    modifiers = Singleton::GetSingleton<Modifiers>();
    uiController = Singleton::GetSingleton<UIController>();
    for (const auto& button : buttons) button->OnButtonPressed.Subscribe(this, &ModifiersUI::Button_OnButtonPressed);
    uiController->OnLevelUpAnimationEnd.Subscribe(this, &ModifiersUI::UIController_OnLevelUpAnimationEnd);
}

void ModifiersUI::UIController_OnLevelUpAnimationEnd(int level, Action callback) {
    const std::vector<ModifierUpgrade> choices = modifiers->ChoicesForLevel(level);
    // With nothing to choose, the level is settled and the callback run at once, so that the
    // caller is not left waiting for a button.
    if (choices.empty()) {
        modifiers->SettleChoice(level);
        callback();
        return;
    }
    modifierSelectCallback = std::move(callback);
    shownLevel = level;
    Show();
    FillButtons(choices);
    // Levels count from 0 here and from 1 on screen.
    levelText->SetText(std::to_string(level + 1));
}

// Buttons without a choice are switched off; choices beyond the last button are not shown.
void ModifiersUI::FillButtons(const std::vector<ModifierUpgrade>& choices) {
    const ModifiersHelpData& help = *modifiers->help;
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->GetObject().SetActive(i < choices.size());
        if (i >= choices.size()) continue;
        const ModifierUpgrade& choice = choices[i];
        buttons[i]->Init(choice, help.GetModifierIconByKey(choice.key), help.GetModifierTextByKey(choice.key));
    }
}

void ModifiersUI::Button_OnButtonPressed(ModifierUpgrade upgrade) {
    Audio::Play("sounds/pick");
    Hide();
    modifierSelectCallback();
    modifiers->UpgradeModifier(upgrade.key, upgrade.addValue);
    // Settled after the upgrade is applied, so that a game that ends in between still owes the
    // choice.
    modifiers->SettleChoice(shownLevel);
    Haptics::Pulse(HapticType::Light);
}

void ModifiersUI::Show() {
    // A panel opened again during the delay of the last closing would otherwise be switched off by
    // it.
    pendingDeactivation.Kill();
    content->GetObject().SetActive(true);
    uiController->InvokeOnModifiersUIShow();
    FadePanelIn(*content, fadeTime, {this, [this] { SetParticlesActive(true); }});
}

void ModifiersUI::Hide() {
    FadePanelOut(*content, fadeTime).OnComplete(this, [this] {
        pendingDeactivation = CallAfter(animationCompleteDelay, &ModifiersUI::FinishHiding);
    });
}

void ModifiersUI::FinishHiding() {
    uiController->InvokeOnModifiersUIHide();
    SetParticlesActive(false);
    content->GetObject().SetActive(false);
}

void ModifiersUI::SetParticlesActive(bool value) const {
    for (const auto& particle : particles) particle->SetActive(value);
}

}  // namespace scrap
