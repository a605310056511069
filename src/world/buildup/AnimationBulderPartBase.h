#pragma once

#include "world/buildup/BuildPieces.h"
#include "world/buildup/IAnimationBuilderPart.h"

namespace scrap {

/// Plain scenery whose pieces drop into place, lowest first, when its tile opens.
class AnimationBulderPartBase : public Component, public IAnimationBuilderPart {
public:
    static void Describe(Fields<AnimationBulderPartBase>& fields);

    Vector3 GetPosition() const override { return Position(); }
    RoutineHandle BuildPart() override;
    void DestroyPartImmediatly() override;
    void BuildPartsImmediatly() override;

    void AddMoveRenderers(AnimationBuilderPart& part) { moveRenderers.Add(part); }
    /// Takes in every piece at and below its object that it does not hold yet.
    void FindMoveRendererAuto();
    bool IsBuilded() const { return isBuilded; }

    /// After every step of the reveal; only plain and decoration parts raise it.
    Event<> OnBuild;
    Event<> OnBuildImmidetaly;

protected:
    /// By default a piece is placed one frame after its renderer was switched on.
    virtual void StartPiece(AnimationBuilderPart& piece);
    /// Starts the move of a piece that a camera sees.
    virtual void MovePiece(AnimationBuilderPart& piece);
    virtual void AfterStep() { OnBuild(); }
    virtual void AfterReveal() { isBuilded = true; }

    void PlacePiece(AnimationBuilderPart& piece);
    /// Moves a piece in from `height`, and a little past its place before it settles.
    Tween MoveWithOvershoot(AnimationBuilderPart& piece, float height) const;

private:
    Routine Reveal();
    Routine PlaceNextFrame(Ref<AnimationBuilderPart> piece);

    BuildPieces moveRenderers;
    /// The time within which all pieces start, and the length of each one's move.
    float animationTime = 0.5f;
    bool isBuilded = false;
};

}  // namespace scrap
