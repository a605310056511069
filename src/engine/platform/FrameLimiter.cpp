#include "engine/platform/FrameLimiter.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/render/Quality.h"

namespace scrap {

float FrameLimiter::WaitForNextFrame() {
    const SteadyClock::duration period =
        SteadyClock::duration(std::chrono::seconds(1)) / std::max(Quality::TargetFrameRate(), 1);
    // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
    due = std::max(due + period, SteadyClock::now());
    std::this_thread::sleep_until(due);
    const SteadyClock::time_point now = SteadyClock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace scrap
