#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;

/// A support button that fades with the panel above it, and works only while that is fully shown.
class OzrikSupportButton : public Component {
    void Start() override;
    void Update() override;

    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> parentGroupCanvas;
};

}  // namespace scrap
