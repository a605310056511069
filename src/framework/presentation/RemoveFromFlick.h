#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Keeps the renderer on its object out of the hit flash.
class RemoveFromFlick : public Component {};

}  // namespace scrap
