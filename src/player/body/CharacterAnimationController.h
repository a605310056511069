#pragma once

#include "engine/anim/Animator.h"
#include "player/body/AnimCatcher.h"
#include "player/body/AnimationKeys.h"

namespace scrap {

class AnimationData;
class LookPointController;
class Modifier;

/// Plays a character's animations by key, swaps its clips, and turns its body towards what it looks at.
class CharacterAnimationController : public Component {
public:
    static void Describe(Fields<CharacterAnimationController>& fields);

    /// Binds it to its character. Until then it animates, but does not turn the body.
    void Initialization(Object& characterRoot, Modifier* attackSpeedModifier = nullptr);

    /// `crossFadeTime` is a fraction of the state's length.
    void SetAnimation(AnimationKeys key, float crossFadeTime = 0.1f);
    void SetLayerWeight(int layer, float weight);
    void ChangeAnimation(AnimationKeys key, const AnimationClip& clip);
    void ChangeAnimToRandom(AnimationKeys key);
    /// The run blend, from 0 to 1.
    void SetPlayerSpeed(float speed);
    void SetAttackSpeedModifier(float value);

    void SetBodyLookTarget(Ref<Object> target) { bodyLookTarget = target; }
    void BodyLookControll(bool value) { isLookToTarget = value; }

    scrap::AnimCatcher& AnimCatcher() const { return *animCatcher; }
    const ClipOverrides& AnimatorOverride() const { return animatorOverrideOverride; }

    Ref<Animator> animator;
    Ref<Object> bodyLookTarget;

private:
    void Validate() override;

    void TweenLayerWeight(int layer, float weight);
    void LookAtTarget(float seconds);
    void MoveSpineTarget(float seconds);

    bool isOverrideAnimation = true;
    Ref<AnimationData> animationData;
    Ref<scrap::AnimCatcher> animCatcher;
    Ref<LookPointController> lookPointController;
    /// The bone that leans towards the target. No clip moves it.
    Ref<Object> spine;
    ClipOverrides animatorOverrideOverride;
    Ref<Object> headPoint;
    Ref<Object> generatedSpineLookTarget;
    Ref<Object> root;
    bool isLookToTarget = true;
    Table<int, Tween> layerWeightChangeTweens;
};

}  // namespace scrap
