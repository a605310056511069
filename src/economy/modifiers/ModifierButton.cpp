/*
 * Runs one upgrade button through repeated uses. Init has to come before a press: it returns the
 * icon to rest and stores the upgrade that the press will hand out. A press announces the choice
 * and sends the icon to the target point, where Dissolve takes over.
 */
#include "economy/modifiers/ModifierButton.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scrap {

REGISTER_TYPE(ModifierButton);

void ModifierButton::Describe(Fields<ModifierButton>& fields) {
    FIELDS(button, buttonIcon, buttonText, canvasGroup, targetPoint, shakeScale, shakeRotation, targetScale, moveTime,
           dissolveTime, animationCurve, pressVfx);
    INSPECT(upgradeData);
}

void ModifierButton::Start() { button->OnClick.Subscribe(this, &ModifierButton::OnButtonClicked); }

void ModifierButton::Init(const ModifierUpgrade& upgrade, const Sprite& sprite, const std::string& textFormat) {
    canvasGroup->SetEnabled(false);
    pressVfx->SetActive(false);
    ResetIcon();
    upgradeData = upgrade;
    buttonIcon->SetSprite(sprite);
    buttonText->SetText(Format(textFormat, upgrade.ShownValue()));
}

void ModifierButton::ResetIcon() {
    Object& icon = buttonIcon->GetObject();
    // The resting place is taken at the first Init only; later the icon may be away from it, and a
    // new reading would make that its home.
    if (isFirstInit) {
        startIconPosition = buttonIcon->GetRect().Offset();
        startIconScale = icon.LocalScale();
        isFirstInit = false;
    }
    // The last choice may still be in flight.
    icon.KillTweens();
    // The dissolve tween belongs to the image and the movements to its object, so both have to be
    // stopped.
    buttonIcon->KillTweens();
    buttonIcon->SetDissolve(0);
    buttonIcon->GetRect().SetOffset(startIconPosition);
    icon.SetLocalScale(startIconScale);
    icon.SetLocalRotation(noRotation);
}

void ModifierButton::OnButtonClicked() {
    canvasGroup->SetEnabled(true);
    Object& icon = buttonIcon->GetObject();
    // `targetScale` multiplies the button's own scale, not the icon's: a button at 2 with a factor
    // of 1.5 brings the icon to 3.
    icon.TweenScale(GetObject().LocalScale() * targetScale, moveTime).SetEase(animationCurve);
    icon.TweenPosition(targetPoint->Position(), moveTime)
        .SetEase(animationCurve)
        .OnComplete(this, &ModifierButton::Dissolve);
    // Raised at the press, so listeners act while the icon is still flying.
    OnButtonPressed(upgradeData);
}

// Begins when the flight completes. With the default times, 0.7 seconds of flight and 0.3 of
// dissolving end 1 second after the press.
void ModifierButton::Dissolve() {
    pressVfx->SetActive(true);
    buttonIcon->GetObject().ShakeScale(dissolveTime, shakeScale);
    buttonIcon->GetObject().ShakeRotation(dissolveTime, shakeRotation);
    Tweens::Value(*buttonIcon, 0.0f, 1.0f, dissolveTime, [icon = buttonIcon](float part) { icon->SetDissolve(part); })
        .SetEase(animationCurve)
        .SetClock(Clock::Real);
}

}  // namespace scrap
