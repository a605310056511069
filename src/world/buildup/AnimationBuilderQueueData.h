#pragma once

#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"

namespace scrap {

NAMED_ENUM(AnimationBuilderManagerType, Ground = 0, Decoration = 10, House = 20, Interactable = 30, Characters = 40);

/// The order and pace of the waves of a tile's build-up.
class AnimationBuilderQueueData : public Asset {
public:
    using AnimationBuilderManagerType = scrap::AnimationBuilderManagerType;

    struct BuilderSettings {
        static void Describe(Fields<BuilderSettings>& fields);

        /// Waves of equal rank run together.
        int animationQueue = 0;
        /// The time within which a wave starts all its parts.
        float animationTime = 0;
    };

    static void Describe(Fields<AnimationBuilderQueueData>& fields);

    int GetAnimationQueue(AnimationBuilderManagerType type) const;
    float GetAnimationTime(AnimationBuilderManagerType type) const;

private:
    Table<AnimationBuilderManagerType, BuilderSettings> animationBuilderQueue;
};

/// Settings for a build-up in fixed batches. The tiles take their timing from the queue data instead.
class BuilderAnimationSettings : public Asset {
public:
    static void Describe(Fields<BuilderAnimationSettings>& fields);

    float StartWaitTime() const { return startWaitTime; }
    int MovePartsPerIteration() const { return movePartsPerIteration; }
    float MovePartsPauseTime() const { return movePartsPauseTime; }
    float FallPartTime() const { return fallPartTime; }
    Vector3 HideOffset() const { return hideOffset; }
    const Curve& OutAnimationCurve() const { return outAnimationCurve; }

private:
    float startWaitTime = 0;
    int movePartsPerIteration = 10;
    float movePartsPauseTime = 0.3f;
    float fallPartTime = 0.5f;
    Vector3 hideOffset{0};
    Curve outAnimationCurve;
};

}  // namespace scrap
