#include "framework/quality/AdaptivePerformanceController.h"

#include "engine/core/RunLocal.h"

namespace scrap {

Event<int>& AdaptivePerformanceController::OnQualityChangeEvent() {
    struct QualityChange : Event<int> {};
    return RunLocal<QualityChange>();
}

}  // namespace scrap
