/*
 * Keeps the rank and time of each wave type in a table, and separate settings for build-ups in
 * fixed batches.
 */
#include "world/buildup/AnimationBuilderQueueData.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(AnimationBuilderQueueData);
REGISTER_TYPE(BuilderAnimationSettings);

void AnimationBuilderQueueData::BuilderSettings::Describe(Fields<BuilderSettings>& fields) {
    FIELDS(animationQueue, animationTime);
}

void AnimationBuilderQueueData::Describe(Fields<AnimationBuilderQueueData>& fields) { FIELDS(animationBuilderQueue); }

// The rank comes from the table entry, not from the enum value: House is 20 as a key, yet runs
// first if its animationQueue is the lowest.
int AnimationBuilderQueueData::GetAnimationQueue(AnimationBuilderManagerType type) const {
    return animationBuilderQueue.At(type).animationQueue;
}

float AnimationBuilderQueueData::GetAnimationTime(AnimationBuilderManagerType type) const {
    return animationBuilderQueue.At(type).animationTime;
}

void BuilderAnimationSettings::Describe(Fields<BuilderAnimationSettings>& fields) {
    FIELDS(startWaitTime, movePartsPerIteration, movePartsPauseTime, fallPartTime, hideOffset, outAnimationCurve);
}

}  // namespace scrap
