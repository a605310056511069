#pragma once

#include "engine/scene/Component.h"

namespace scrap {

NAMED_ENUM(BridgeAppearType, AluminiumCan = 0, Ropes = 1, Toilet = 2, CarWheelnRope = 3, Bottles = 4, Apples = 5);

/// One piece of a bridge's section. It grows from scale 0, and moves in its own style as it does.
class BridgeAppearingPart : public Component {
public:
    using AppearType = BridgeAppearType;

    static void Describe(Fields<BridgeAppearingPart>& fields);

    void Appear();

private:
    void BobUp();
    void Unroll();
    void Tumble();
    void Fall();
    void Hop(float height, float endScale);
    /// Puts it `height` above its place, or below it, and moves it back.
    Tween MoveInFrom(float height, float duration);

    AppearType appearType = AppearType::AluminiumCan;
    /// A bottle ends at full size instead of half.
    bool isKostil = false;
};

}  // namespace scrap
