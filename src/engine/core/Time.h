#pragma once

#include <cstdint>
#include <functional>

namespace scrap {

/// Game time stops with a time scale of 0 and limits long frames; real time does neither.
enum class Clock { Game, Real };

namespace Time {

/// Seconds of game time in this frame; inside a fixed step, the length of that step.
float Delta();
float RealDelta();
constexpr float FixedDelta() { return 0.02f; }
/// How much of the next fixed step has passed already, from 0 to 1.
float FixedStepShare();

/// Seconds since the application started.
double Now(Clock clock = Clock::Game);
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Starts a new frame. Only the engine calls this and the next.
void Advance(float realSeconds);
/// True once for every fixed step that is due in this frame.
bool NextFixedStep();

}  // namespace Time

/// The local date and time in ticks of 100 ns since midnight of 1 January of year 1.
namespace WallClock {

constexpr std::int64_t ticksPerSecond = 10'000'000;
/// The last tick of the year 9999.
constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;

std::int64_t NowTicks();
std::int64_t TicksOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
constexpr bool IsValid(std::int64_t ticks) { return ticks >= 0 && ticks <= maxTicks; }
constexpr double ToSeconds(std::int64_t ticks) { return static_cast<double>(ticks) / ticksPerSecond; }

/// Replaces the device's clock for this run.
void SetSource(std::function<std::int64_t()> source);

}  // namespace WallClock

}  // namespace scrap
