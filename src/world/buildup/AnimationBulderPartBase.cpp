/*
 * Reveals the pieces of one scenery part from the lowest up, or shows and hides them all at once.
 * The animated path goes from Reveal through StartPiece, a one-frame wait and PlacePiece to
 * MovePiece, and subclasses replace single links of that chain. Hiding shrinks the pieces and also
 * switches their renderers off, so each way of showing has to undo both.
 */
#include "world/buildup/AnimationBulderPartBase.h"

#include "world/buildup/RevealSteps.h"

namespace scrap {
namespace {

constexpr float hiddenScale = 1.0f / 999;
constexpr float landingOvershoot = 0.5f;

}  // namespace

REGISTER_TYPE(AnimationBulderPartBase);

void AnimationBulderPartBase::Describe(Fields<AnimationBulderPartBase>& fields) {
    FIELDS(moveRenderers, animationTime);
    INSPECT(isBuilded);
    ACTIONS(FindMoveRendererAuto);
}

// Adding a piece records its present scale as the built one, so run this while the pieces have
// their full size.
void AnimationBulderPartBase::FindMoveRendererAuto() {
    moveRenderers.DropEmpty();
    const BuildPieces::List known = moveRenderers.All();
    for (const auto& piece : GetObject().GetComponentsInChildren<AnimationBuilderPart>()) {
        if (!Contains(known, piece)) AddMoveRenderers(*piece);
    }
}

void AnimationBulderPartBase::DestroyPartImmediatly() {
    moveRenderers.Shrink(hiddenScale);
    for (const auto& piece : moveRenderers.All()) piece->DisableRenderer();
}

void AnimationBulderPartBase::BuildPartsImmediatly() {
    moveRenderers.RestoreScales();
    for (const auto& piece : moveRenderers.All()) piece->EnableRenderer();
    isBuilded = true;
    OnBuildImmidetaly();
}

RoutineHandle AnimationBulderPartBase::BuildPart() { return StartRoutine(Reveal()); }

Routine AnimationBulderPartBase::Reveal() {
    const std::vector<BuildPieces::List> steps = moveRenderers.StepsByHeight(animationTime);
    for (const BuildPieces::List& step : steps) {
        for (const auto& piece : step) {
            if (piece) StartPiece(*piece);
        }
        // Ten pieces in 0.5 s give ten steps of one and an empty eleventh, so AfterStep runs 11
        // times within about 0.18 s, while each move lasts 0.5 s.
        co_await Seconds(minPause);
        AfterStep();
    }
    AfterReveal();
}

void AnimationBulderPartBase::StartPiece(AnimationBuilderPart& piece) {
    piece.EnableRenderer();
    StartRoutine(PlaceNextFrame(piece));
}

Routine AnimationBulderPartBase::PlaceNextFrame(Ref<AnimationBuilderPart> piece) {
    co_await NextFrame();
    if (piece) PlacePiece(*piece);
}

void AnimationBulderPartBase::PlacePiece(AnimationBuilderPart& piece) {
    // Read before the scale changes. An unseen piece only gets its scale back, with no move and no
    // landing sound.
    const bool isVisible = piece.IsVisible();
    moveRenderers.RestoreScale(piece);
    if (isVisible) MovePiece(piece);
}

void AnimationBulderPartBase::MovePiece(AnimationBuilderPart& piece) {
    piece.MoveInFrom(pieceDropHeight, animationTime);
}

Tween AnimationBulderPartBase::MoveWithOvershoot(AnimationBuilderPart& piece, float height) const {
    return piece.MoveInFrom(height, animationTime).SetEase(Ease::OutBack, landingOvershoot);
}

}  // namespace scrap
