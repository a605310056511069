#pragma once

#include "world/buildup/AnimationBulderPartBase.h"

namespace scrap {

class ParticleSystem;

/// Ground that rises from below.
class GroundAnimationBulderPart : public AnimationBulderPartBase {
private:
    void MovePiece(AnimationBuilderPart& piece) override;
    void AfterStep() override {}
    void AfterReveal() override {}
};

/// A house that drops from above and raises dust.
class HouseAnimationBulderPart : public AnimationBulderPartBase {
public:
    static void Describe(Fields<HouseAnimationBulderPart>& fields);

private:
    void MovePiece(AnimationBuilderPart& piece) override;
    void AfterStep() override {}
    void AfterReveal() override {}
    void PlayFallParticle();

    Ref<ParticleSystem> onFallParticle;
};

/// A character that drops into place, and tells its controller when it is shown or hidden.
class CharacterAnimationBuilderPart : public AnimationBulderPartBase {
public:
    void DestroyPartImmediatly() override;
    void BuildPartsImmediatly() override;

    Event<> OnBuildImmediatlyEndEvent;
    Event<> OnDestroyImmediatlyEndEvent;
    Event<> OnBuildAnimationEndEvent;

private:
    void StartPiece(AnimationBuilderPart& piece) override;
    void MovePiece(AnimationBuilderPart& piece) override;
    void AfterStep() override {}
    void AfterReveal() override { OnBuildAnimationEndEvent(); }
};

/// Props, which are revealed like any plain part.
class DecorationAnimationBulderPart : public AnimationBulderPartBase {
public:
    static void Describe(Fields<DecorationAnimationBulderPart>& fields);

    /// For its object and everything below it.
    void SetLayer(Layer layer);
};

}  // namespace scrap
