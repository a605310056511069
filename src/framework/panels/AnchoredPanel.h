#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;

/// Base of the screen panels that stand over a place in the world while the player is there.
class AnchoredPanel : public Component {
public:
    static void Describe(Fields<AnchoredPanel>& fields);

protected:
    void Validate() override;

    /// Fades in, and follows the anchor on screen for as long as that exists.
    void ShowAt(Ref<Object> anchor, float fadeTime);
    /// Fades out, and then stops following.
    void Hide(float fadeTime);
    /// Places the panel at the screen point of `uiPosition` every frame while that exists.
    void ControllUIPosition();

    /// The group on the panel's own object, unless content names another.
    Ref<CanvasGroup> canvasGroup;
    /// What is moved to the anchor: the group's object, unless content names a part of it.
    Ref<Object> buttonContent;
    Ref<Object> uiPosition;
};

}  // namespace scrap
