#pragma once

#include <vector>

#include "world/buildup/AnimationBuilderPart.h"

namespace scrap {

/// How far from its place a piece starts its move.
constexpr float pieceDropHeight = 100;

/// The pieces of one build-up part, with the scale that each has when built. As a field it is a list of
/// references, most often "**".
class BuildPieces {
public:
    using List = std::vector<Ref<AnimationBuilderPart>>;
    /// Whether each step of a drop also waits for its last piece to land.
    enum class Pace { Steady, AwaitLandings };

    /// Takes the piece's present scale as its built one.
    void Add(AnimationBuilderPart& piece);
    /// Those that still exist.
    List All() const;
    /// Forgets the pieces that are gone.
    void DropEmpty() { RemoveDead(pieces); }

    void Shrink(float scale = 0);
    void RestoreScales();
    void RestoreScale(AnimationBuilderPart& piece) const;

    /// Sorts the pieces from the lowest to the highest and splits them into the steps of a reveal.
    std::vector<List> StepsByHeight(float animationTime);
    /// Reveals them step by step; each that a camera sees falls into place in a second. Run it on their owner.
    Routine DropIn(float animationTime, Pace pace = Pace::Steady);

    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

private:
    List pieces;
    Table<Ref<AnimationBuilderPart>, Vector3> rederersStartScale;
};

}  // namespace scrap
