#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"

namespace scrap {

/// A boat that the player can steer.
class BoatController : public Component {
public:
    /// Raised with true when the player boards any boat, and with false when he leaves it.
    static Event<bool, Ref<BoatController>>& OnBoatUse() {
        struct BoatUse : Event<bool, Ref<BoatController>> {};
        return RunLocal<BoatUse>();
    }
};

}  // namespace scrap
