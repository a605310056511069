/*
 * Works out how many items each step of a reveal starts.
 */
#include "world/buildup/RevealSteps.h"

#include "engine/core/Math.h"

namespace scrap {

std::vector<int> StepSizes(int count, float time) {
    if (count <= 0) return {};
    // For 100 items in 0.5 s this is 0.016 / 0.005 = 3.2, which gives 33 steps of 3 and one of 1.
    // A time of 0 gives steps of one.
    const float quotient = minPause / (time / static_cast<float>(count));
    const int partsInGroup = std::isfinite(quotient) ? std::clamp(TruncateToInt(quotient), 1, count) : 1;
    const int groupCount = count / partsInGroup;
    const int partsInLastIteration = count - partsInGroup * groupCount;
    std::vector<int> sizes(groupCount, partsInGroup);
    sizes.push_back(partsInLastIteration);
    return sizes;
}

}  // namespace scrap
