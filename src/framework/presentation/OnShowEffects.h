#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace scrap {

class Slider;

// Each of these plays once whenever its object becomes active.

/// Grows its object to its authored scale.
class OnShowScaler : public Component {
public:
    static void Describe(Fields<OnShowScaler>& fields);

private:
    void OnCreate() override { defaultScale = GetObject().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

    Vector3 startScale{0};
    float duration = 0;
    float delay = 0;
    Curve curve;
    Vector3 defaultScale{1};
    Tween scaleTween;
    Tween delayTween;
};

/// Runs the scroll bar on its object from one value to another.
class OnShowScrollBar : public Component {
public:
    static void Describe(Fields<OnShowScrollBar>& fields);

    void SetScrollValue(float value);

private:
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The bar on the same object.
    Ref<Slider> scrollbar;
    float delay = 0;
    float scrollTime = 0;
    float startValue = 0;
    float endValue = 0;
    Curve curve;
    Tween scrollTween;
    Tween delayTween;
    float currentValue = 0;
};

NAMED_ENUM(ShakerType, Scale, Rotation, Position);

/// Punches its object's scale, rotation or position.
class OnShowShaker : public Component {
public:
    using ShakerType = scrap::ShakerType;

    static void Describe(Fields<OnShowShaker>& fields);

private:
    using Punch = Tween (Object::*)(Vector3, float, int, float);

    void OnEnable() override;
    void OnDisable() override;

    void Schedule(ShakerType type, Punch punch, Vector3 strength, float time, float delay);

    std::vector<ShakerType> shakerTypes;
    Vector3 scaleShake{0};
    float scaleShakeTime = 0;
    float scaleShakeDelay = 0;
    Vector3 rotationShake{0};
    float rotationShakeTime = 0;
    float rotationShakeDelay = 0;
    Vector3 positionShake{0};
    float positionShakeTime = 0;
    float positionShakeDelay = 0;
    /// For each kind the pending call, and then its punch.
    Table<ShakerType, Tween> tweens;
};

/// Shows a row of sprites on the image of its object, and keeps the last.
class OnShowSpritesAnimation : public Component {
public:
    static void Describe(Fields<OnShowSpritesAnimation>& fields);

    void SetFrame(const Sprite& sprite);

private:
    void OnEnable() override { StartRoutine(PlayFrames()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine PlayFrames();

    std::vector<Sprite> frameSequences;
    float delayBetweenFrame = 0;
    float delayToAnimation = 0;
};

}  // namespace scrap
