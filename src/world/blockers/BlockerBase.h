#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Base of the obstacles that open for a payment in resources.
class BlockerBase : public Component {
public:
    Event<> OnUnlocked;
};

}  // namespace scrap
