#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Text;

/// The coloured caption over a boss, which shrinks away once the player comes near.
class RegionBossTextHelper : public Component {
public:
    static void Describe(Fields<RegionBossTextHelper>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine HideWhenNear();

    Ref<Text> text;
    std::vector<Color> animateColor;
    /// The pause between two looks at the player.
    float animateColorTime = 1;
    float disableDistance = 5;
};

}  // namespace scrap
