#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Makes its object's collider a button, for presses that no widget on the screen catches.
/// It counts only while the main camera shows its layer.
class ColliderButton : public Component {
public:
    /// The nearest one under a point of the screen; null when there is none.
    static ColliderButton* At(Vector2 pixels);

    /// Pressed and released on the collider.
    Event<> OnClick;
};

}  // namespace scrap
