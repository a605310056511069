/*
 * Keeps the frame clocks in one state per run. Advance adds a frame's length to them, and
 * NextFixedStep then takes the stored game time out again in steps of 0.02 s. It must be called
 * until it gives false, since Delta answers with the step length from a true result up to that
 * false one.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/RunLocal.h"

namespace scrap {
namespace {

// After a hitch the game slows down instead of leaping.
constexpr float longestGameFrame = 0.1f;

struct Clocks {
    double game = 0;
    double real = 0;
    double unstepped = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inFixedStep = false;
    std::function<std::int64_t()> wallSource;
};

Clocks& State() { return RunLocal<Clocks>(); }

std::int64_t DeviceTicks() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, WallClock::ticksPerSecond>>;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Shifts the 1970 epoch to year 1, then adds the local offset from UTC, which tm_gmtoff gives
    // in seconds.
    return WallClock::TicksOf(1970, 1, 1) + duration_cast<Ticks>(now.time_since_epoch()).count() +
           local.tm_gmtoff * WallClock::ticksPerSecond;
}

}  // namespace

float Time::Delta() { return State().inFixedStep ? FixedDelta() : State().delta; }
float Time::RealDelta() { return State().realDelta; }
// With 0.005 s left over, the share is 0.25; it is below 1 only after the fixed steps have been
// taken.
float Time::FixedStepShare() { return static_cast<float>(State().unstepped / FixedDelta()); }
double Time::Now(Clock clock) { return clock == Clock::Game ? State().game : State().real; }
std::int64_t Time::FrameCount() { return State().frame; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.0f); }

void Time::Advance(float realSeconds) {
    Clocks& clocks = State();
    clocks.realDelta = realSeconds;
    // The limit comes before the scale: a frame of 0.5 s at scale 2 adds 0.2 s of game time, but
    // 0.5 s of real time.
    clocks.delta = std::min(realSeconds, longestGameFrame) * clocks.scale;
    clocks.real += clocks.realDelta;
    clocks.game += clocks.delta;
    clocks.unstepped += clocks.delta;
    ++clocks.frame;
}

bool Time::NextFixedStep() {
    Clocks& clocks = State();
    clocks.inFixedStep = clocks.unstepped >= FixedDelta();
    if (clocks.inFixedStep) clocks.unstepped -= FixedDelta();
    return clocks.inFixedStep;
}

std::int64_t WallClock::NowTicks() { return State().wallSource ? State().wallSource() : DeviceTicks(); }

std::int64_t WallClock::TicksOf(int year, int month, int day, int hour, int minute, int second) {
    namespace chrono = std::chrono;
    const chrono::days days =
        chrono::sys_days(chrono::year(year) / month / day) - chrono::sys_days(chrono::year(1) / 1 / 1);
    // Widened before multiplying, since ticks far exceed an int: 2 January of year 1 already gives
    // 864,000,000,000.
    return (((std::int64_t{days.count()} * 24 + hour) * 60 + minute) * 60 + second) * ticksPerSecond;
}

// An empty source brings the device's clock back.
void WallClock::SetSource(std::function<std::int64_t()> source) { State().wallSource = std::move(source); }

}  // namespace scrap
