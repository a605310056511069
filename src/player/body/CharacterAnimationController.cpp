/*
 * Drives the animator by key and turns the body towards a look target. SetAnimation cross-fades to
 * the state named after the key, fades the layer weights listed for it and decides whether the
 * spine may lean. Initialization creates a helper object under a head point and hooks LookAtTarget
 * to the animator's post-pose event. From then on the helper glides towards bodyLookTarget, or
 * back to straight ahead, and the spine and the model turn towards the helper, not towards the
 * target itself.
 */
#include "player/body/CharacterAnimationController.h"

#include "economy/modifiers/Modifier.h"
#include "economy/zones/LookPointController.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "player/body/AnimationData.h"

namespace scrap {

REGISTER_TYPE(CharacterAnimationController);

namespace {

constexpr float layerWeightTime = 0.5f;
constexpr float lookRate = 5;

}  // namespace

void CharacterAnimationController::Describe(Fields<CharacterAnimationController>& fields) {
    FIELDS(isOverrideAnimation, animationData, animator, animCatcher, lookPointController, spine, isLookToTarget);
    INSPECT(animatorOverrideOverride, bodyLookTarget);
}

void CharacterAnimationController::Validate() {
    const Object& model = GetObject();
    if (!animator) animator = model.GetComponentInChildren<Animator>();
    if (!animCatcher) animCatcher = model.GetComponentInChildren<scrap::AnimCatcher>();
    if (!lookPointController) lookPointController = model.GetComponentInChildren<LookPointController>();
    if (!animator || !animationData) throw DataError("it needs an animator and animationData");
}

void CharacterAnimationController::Initialization(Object& characterRoot, Modifier* attackSpeedModifier) {
    // The look points must not turn with the model, which is turned towards a point ahead of them.
    lookPointController->GetObject().SetParent(&characterRoot);
    root = characterRoot;
    headPoint = lookPointController->GetClossestPoint(GetObject());
    // A repeated call keeps the helper, so LookAtTarget is subscribed just once.
    if (!generatedSpineLookTarget) {
        generatedSpineLookTarget = Object::Create("GeneratedSpineTarget", headPoint.Get());
        animator->OnPostPose.Subscribe(this, &CharacterAnimationController::LookAtTarget);
    }
    generatedSpineLookTarget->SetLocalPosition(Axis::forward);

    if (!attackSpeedModifier) return;
    attackSpeedModifier->OnValueChanged.Subscribe(this, &CharacterAnimationController::SetAttackSpeedModifier);
    // The event reports later changes only, so the present value is passed on by hand.
    SetAttackSpeedModifier(attackSpeedModifier->Value());
}

void CharacterAnimationController::SetAnimation(AnimationKeys key, float crossFadeTime) {
    // Written on each call, so a new animation overrides what BodyLookControll set before.
    isLookToTarget = !Contains(animationData->DisabledLookToTarget(), key);
    // A key without an entry leaves the layer weights as they are.
    if (const auto* weights = animationData->AnimationLayerWeight().Find(key)) {
        for (const auto& [layer, weight] : *weights) TweenLayerWeight(layer, static_cast<float>(weight));
    }
    animator->CrossFade(NameOf(key), crossFadeTime);
}

void CharacterAnimationController::TweenLayerWeight(int layer, float weight) {
    Tween& tween = layerWeightChangeTweens[layer];
    // Killed before the comparison: a fade from 0 to 1 that has only begun must stop when 0 is
    // asked for again, although the weight still equals 0.
    tween.Kill();
    // Most keys ask for the weight that a layer has; an idle tween would undo what is set meanwhile.
    if (animator->LayerWeight(layer) == weight) return;
    // Starts from the present weight, so an interrupted fade goes on without a jump.
    tween = Tweens::Value(*this, animator->LayerWeight(layer), weight, layerWeightTime,
                          [this, layer](float value) { SetLayerWeight(layer, value); });
}

void CharacterAnimationController::SetLayerWeight(int layer, float weight) { animator->SetLayerWeight(layer, weight); }

void CharacterAnimationController::ChangeAnimation(AnimationKeys key, const AnimationClip& clip) {
    if (!isOverrideAnimation) return;
    // Overrides add up: a second clip for the same key replaces the first, and those of other keys
    // stay.
    animatorOverrideOverride[animationData->AnimationNames().At(key)] = clip;
    animator->SetClipOverrides(animatorOverrideOverride);
}

void CharacterAnimationController::ChangeAnimToRandom(AnimationKeys key) {
    if (!isOverrideAnimation) return;
    const std::vector<AnimationClip>& clips = animationData->ChangableAnimations().At(key);
    // at() throws for an index outside the list, which is any index if the list is empty.
    ChangeAnimation(key, clips.at(Random().Range(0, Count(clips))));
}

void CharacterAnimationController::SetPlayerSpeed(float speed) {
    static const std::string parameter = NameOf(AnimationKeys::RunSpeed);
    animator->SetFloat(parameter, speed);
}

void CharacterAnimationController::SetAttackSpeedModifier(float value) {
    animator->SetFloat(NameOf(AnimationKeys::AttackSpeedModifier), value);
}

void CharacterAnimationController::LookAtTarget(float seconds) {
    if (!root || !generatedSpineLookTarget) return;
    MoveSpineTarget(seconds);

    Object& model = GetObject();
    const Vector3 target = generatedSpineLookTarget->Position();
    if (spine) {
        // The conjugate of a unit quaternion is its inverse, so this brings the world direction
        // into the model's space. The rotation used is the one from before the LookAt below.
        const Vector3 aim = glm::conjugate(model.Rotation()) * (target - headPoint->Position());
        // Without leave to look, only the spine straightens; the model still turns below.
        spine->SetLocalRotation(isLookToTarget ? LookRotation(aim) : noRotation);
    }
    // At the model's own height, so that one that is lifted off its root, as in a build-up, stays upright.
    model.LookAt({target.x, Position().y, target.z});
}

void CharacterAnimationController::MoveSpineTarget(float seconds) {
    Object& spineTarget = *generatedSpineLookTarget;
    // The share of the remaining way covered in this frame: 0.02 s gives 0.1. From 0.2 s on it is
    // 1, so a long frame lands on the goal and does not overshoot.
    const float step = std::min(seconds * lookRate, 1.0f);
    if (bodyLookTarget) {
        spineTarget.SetPosition(Lerp(spineTarget.Position(), bodyLookTarget->Position(), step));
    } else {
        // In local space, so the resting place moves and turns with the head point.
        spineTarget.SetLocalPosition(Lerp(spineTarget.LocalPosition(), Axis::forward, step));
    }
}

}  // namespace scrap
