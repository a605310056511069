/*
 * Keeps a part's pieces together with their built scales, so that shrunken pieces can return to
 * size. Add fills the list and the scale table together, and RestoreScale relies on that entry.
 * StepsByHeight sorts the list itself and returns copies of its references, which DropIn walks
 * across several frames.
 */
#include "world/buildup/BuildPieces.h"

#include "world/buildup/RevealSteps.h"

namespace scrap {
namespace {

constexpr float dropTime = 1;

}  // namespace

void BuildPieces::Add(AnimationBuilderPart& piece) {
    pieces.emplace_back(piece);
    rederersStartScale[piece] = piece.GetObject().LocalScale();
}

BuildPieces::List BuildPieces::All() const {
    List alive = pieces;
    RemoveDead(alive);
    return alive;
}

void BuildPieces::Shrink(float scale) {
    for (const auto& piece : All()) piece->GetObject().SetLocalScale(scale);
}

void BuildPieces::RestoreScales() {
    for (const auto& piece : All()) RestoreScale(*piece);
}

void BuildPieces::RestoreScale(AnimationBuilderPart& piece) const {
    piece.GetObject().SetLocalScale(rederersStartScale.At(piece));
}

std::vector<BuildPieces::List> BuildPieces::StepsByHeight(float animationTime) {
    DropEmpty();
    SortBy(pieces, [](const auto& piece) { return piece->Position().y; });
    return SplitIntoSteps(pieces, animationTime);
}

Routine BuildPieces::DropIn(float animationTime, Pace pace) {
    const std::vector<List> steps = StepsByHeight(animationTime);
    Tween lastDrop;
    for (const List& step : steps) {
        for (const auto& piece : step) {
            // The steps were copied before the pauses, so a piece may be gone by its turn.
            if (!piece) continue;
            const bool isVisible = piece->IsVisible();
            RestoreScale(*piece);
            if (isVisible) lastDrop = piece->MoveInFrom(pieceDropHeight, dropTime);
        }
        co_await Seconds(minPause);
        // With AwaitLandings, four seen pieces in steps of one take about 4 s; with Steady the
        // routine can end while pieces still fall.
        if (pace == Pace::AwaitLandings) co_await lastDrop;
    }
}

// The scales are not stored: Add takes them anew from the objects, which must have their built
// size at this moment.
void BuildPieces::Read(const Json& json, ReadContext& context) {
    List listed;
    ReadValue(json, listed, context);
    *this = {};
    for (const auto& piece : listed) Add(*piece);
}

Json BuildPieces::Write(WriteMode mode) const { return WriteValue(pieces, mode); }

}  // namespace scrap
