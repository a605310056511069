#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Steps the graphics quality down when the game runs too slowly, and up when it runs fast.
class AdaptivePerformanceController : public Component {
public:
    /// Raised with the new level, by an automatic change only.
    static Event<int>& OnQualityChangeEvent();
};

}  // namespace scrap
