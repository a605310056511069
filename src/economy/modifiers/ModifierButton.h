#pragma once

#include <string>

#include "economy/modifiers/ModifiersUpgradesData.h"
#include "engine/scene/Component.h"

namespace scrap {

class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;

/// One level-up choice. Pressed, its icon flies out of the fading panel and dissolves.
class ModifierButton : public Component {
public:
    static void Describe(Fields<ModifierButton>& fields);

    void Init(const ModifierUpgrade& upgrade, const Sprite& sprite, const std::string& textFormat);

    Event<ModifierUpgrade> OnButtonPressed;

private:
    void Start() override;
    void ResetIcon();
    void OnButtonClicked();
    void Dissolve();

    Ref<Button> button;
    Ref<Image> buttonIcon;
    Ref<Text> buttonText;
    /// While enabled, it keeps the icon out of the panel's fade.
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> targetPoint;
    Vector3 shakeScale{0};
    Vector3 shakeRotation{0};
    float targetScale = 1.5f;
    float moveTime = 0.7f;
    float dissolveTime = 0.3f;
    Curve animationCurve;
    Ref<Object> pressVfx;

    ModifierUpgrade upgradeData;
    Vector2 startIconPosition{0};
    Vector3 startIconScale{1};
    bool isFirstInit = true;
};

}  // namespace scrap
