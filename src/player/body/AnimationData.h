#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "player/body/AnimationKeys.h"

namespace scrap {

/// What goes with each animation key: layer weights, the clip that can be replaced, and the spine's turn.
class AnimationData : public Asset {
public:
    static void Describe(Fields<AnimationData>& fields);

    const Table<AnimationKeys, Table<int, int>>& AnimationLayerWeight() const { return animationLayerWeight; }
    const Table<AnimationKeys, std::string>& AnimationNames() const { return animationNames; }
    const std::vector<AnimationKeys>& DisabledLookToTarget() const { return disabledLookToTarget; }
    const Table<AnimationKeys, std::vector<AnimationClip>>& ChangableAnimations() const { return changableAnimations; }

private:
    Table<AnimationKeys, Table<int, int>> animationLayerWeight;
    Table<AnimationKeys, std::string> animationNames;
    std::vector<AnimationKeys> disabledLookToTarget;
    Table<AnimationKeys, std::vector<AnimationClip>> changableAnimations;
};

}  // namespace scrap
