/*
 * Registers the animation asset's type and lists its four tables as the described fields.
 */
#include "player/body/AnimationData.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(AnimationData);

void AnimationData::Describe(Fields<AnimationData>& fields) {
    FIELDS(animationLayerWeight, animationNames, disabledLookToTarget, changableAnimations);
}

}  // namespace scrap
