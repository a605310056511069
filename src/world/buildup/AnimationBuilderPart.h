#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Renderer;

/// One piece of something that a tile's build-up reveals.
class AnimationBuilderPart : public Component {
public:
    static void Describe(Fields<AnimationBuilderPart>& fields);

    /// A piece without a renderer always counts as seen.
    bool IsVisible() const;
    void EnableRenderer();
    void DisableRenderer();

    /// Puts it `height` above its place, or below it, and moves it back.
    Tween MoveInFrom(float height, float duration);

private:
    void Validate() override;

    Ref<Renderer> renderer;
    Tween move;
    Tween landing;
};

}  // namespace scrap
