#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipData.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// What an animator plays under one name: a clip, or several blended by a parameter.
/// Content may write just the clip's name.
struct AnimationState {
    struct Point {
        static void Describe(Fields<Point>& fields);

        /// The value of the blend parameter at which this clip plays alone.
        float at = 0;
        AnimationClip clip;
    };

    static void Describe(Fields<AnimationState>& fields);
    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

    AnimationClip clip;
    /// In rising order; a single `clip` becomes the only one.
    std::vector<Point> points;
    /// The parameter that chooses among the points, and the seconds that the blend takes to follow it.
    std::string blend;
    float smoothing = 0;
    /// The parameter that multiplies the speed.
    std::string speed;
};

/// Each layer lies over those before it. The first always counts in full, whatever its weight.
struct AnimationLayer {
    static void Describe(Fields<AnimationLayer>& fields);

    /// It moves only the object of this name and those below; all when empty.
    std::string mask;
    float weight = 1;
    /// The states that this layer lacks: it keeps its own when one of them is played.
    std::vector<std::string> except;
};

/// The states, layers and parameters that any number of animators share.
struct AnimationGraph {
    static void Describe(Fields<AnimationGraph>& fields);
    /// Throws `DataError`.
    static AnimationGraph Build(const Json& description);

    /// The state that plays from the beginning, if any.
    std::string start;
    /// The first value of each.
    Table<std::string, float> parameters;
    std::vector<AnimationLayer> layers = std::vector<AnimationLayer>(1);
    Table<std::string, AnimationState> states;
    /// Every object that a clip moves.
    Table<std::string, PoseChannels> targets;
};

}  // namespace scrap
