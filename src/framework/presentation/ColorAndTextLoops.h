#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Image;
class SpriteRenderer;
class Text;

/// A wave that runs to and fro over the characters of the text on its object.
class LoopTextAnimation : public Component {
public:
    static void Describe(Fields<LoopTextAnimation>& fields);

    void StartAnimation();
    void StopAnimation() { StopAllRoutines(); }

private:
    void Validate() override;
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

    Routine Wave();
    void Lift(int index);

    Ref<Text> textToAnimate;
    float height = 15;
    float duration = 0.3f;
    /// Of the way back down.
    Ease ease = defaultEase;
};

/// Fades the image on its object to `targetAlpha` and back, for ever.
class LoopFadingEffect : public Component {
public:
    static void Describe(Fields<LoopFadingEffect>& fields);

private:
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override { fadeTween.Kill(); }

    Ref<Image> targetImage;
    /// A value above 1 is a percentage.
    float targetAlpha = 0;
    float duration = 0;
    Curve ease;
    Color startColor;
    Tween fadeTween;
};

/// Takes a sprite through a list of colours, for ever.
class SpriteColorChanger : public Component {
public:
    static void Describe(Fields<SpriteColorChanger>& fields);

private:
    void Validate() override;
    void OnEnable() override;

    Routine Cycle();

    Ref<SpriteRenderer> target;
    std::vector<Color> colors;
    float changeColorTimePerPart = 1;
};

}  // namespace scrap
