/*
 * Keeps the chosen quality level and frame rate for the run and looks up what the level means in a
 * fixed table.
 */
#include "engine/render/Quality.h"

#include <algorithm>
#include <utility>

#include "engine/core/RunLocal.h"

namespace scrap::Quality {

namespace {

// Indexed by level, so it needs one row for every level from `lowestLevel` to `highestLevel`.
constexpr Settings levels[] = {
    {.shadowMapSize = 0, .softShadows = false, .samples = 0, .longestSide = 960},
    {.shadowMapSize = 1024, .softShadows = false, .samples = 4, .longestSide = 1280},
    {.shadowMapSize = 1024, .softShadows = true, .samples = 4, .longestSide = 1600},
    {.shadowMapSize = 1280, .softShadows = true, .samples = 4, .longestSide = 4096},
};

struct Choice {
    int level = highestLevel;
    int targetFrameRate = 60;
};

}  // namespace

int Level() { return RunLocal<Choice>().level; }

void SetLevel(int level) {
    level = std::clamp(level, lowestLevel, highestLevel);
    // The new level is stored before the event is raised, so handlers already see it in `Current`.
    // Setting the same level again raises nothing.
    if (std::exchange(RunLocal<Choice>().level, level) != level) OnLevelChanged()(level);
}

Event<int>& OnLevelChanged() {
    // A type of its own gives this event its own slot in `RunLocal`.
    struct LevelChange : Event<int> {};
    return RunLocal<LevelChange>();
}

const Settings& Current() { return levels[Level()]; }

int TargetFrameRate() { return RunLocal<Choice>().targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) { RunLocal<Choice>().targetFrameRate = std::max(1, framesPerSecond); }

}  // namespace scrap::Quality
