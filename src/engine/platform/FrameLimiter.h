#pragma once

#include <chrono>

namespace scrap {

/// Keeps the window's loop to the target frame rate, whether or not the display syncs it.
class FrameLimiter {
public:
    /// Sleeps until the next frame is due and gives the seconds since the last one.
    float WaitForNextFrame();

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point due = lastFrame;
};

}  // namespace scrap
