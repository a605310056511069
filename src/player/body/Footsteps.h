#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class AnimCatcher;

/// Sounds each step of the figure below by the ground that it lands on.
class Footsteps : public Component {
public:
    static void Describe(Fields<Footsteps>& fields);

private:
    void Validate() override;
    void Start() override;
    void AnimCatcher_OnFootInGround();

    Ref<AnimCatcher> animCatcher;
    /// Where the ground says nothing of itself.
    std::string defaultSound;
    float volume = 1;
    LayerMask groundLayers;
};

}  // namespace scrap
