#pragma once

#include <vector>

#include "engine/core/Lists.h"

namespace scrap {

/// The length of one step of a reveal, in seconds.
constexpr float minPause = 0.016f;

/// How many of `count` things to start in each step so that all have started within about `time`: equal steps,
/// and then one for the remainder, which may be empty. No things give no steps.
std::vector<int> StepSizes(int count, float time);

/// The same split, as the items of each step.
template <class T>
std::vector<std::vector<T>> SplitIntoSteps(const std::vector<T>& items, float time) {
    std::vector<std::vector<T>> steps;
    auto next = items.begin();
    for (const int size : StepSizes(Count(items), time)) {
        steps.emplace_back(next, next + size);
        next += size;
    }
    return steps;
}

}  // namespace scrap
