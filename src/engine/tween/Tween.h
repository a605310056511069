#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace scrap {

struct TweenState;

/// Each new loop starts over, runs back, or carries on from where the last one ended.
enum class Loop { Restart, Yoyo, Incremental };
constexpr int endless = -1;

/// Refers to a running tween or delayed call; an empty or finished one is harmless.
/// A routine can `co_await` it. Callbacks name their owner: `OnComplete(this, &Door::Latch)`.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> started) : state(std::move(started)) {}

    Tween SetEase(Ease ease, float overshoot = standardOvershoot) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// Reads the duration as a speed, in units or degrees a second.
    Tween SetSpeedBased() const;
    Tween SetClock(Clock clock) const;

    /// Before the first step, after the delay.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    /// At the end of every loop.
    Tween OnStepComplete(Action callback) const;
    Tween OnComplete(Action callback) const;

    template <class Owner, class Function>
    Tween OnStart(Owner* owner, Function function) const {
        return OnStart(Action(owner, std::move(function)));
    }
    template <class Owner, class Function>
    Tween OnUpdate(Owner* owner, Function function) const {
        return OnUpdate(Action(owner, std::move(function)));
    }
    template <class Owner, class Function>
    Tween OnStepComplete(Owner* owner, Function function) const {
        return OnStepComplete(Action(owner, std::move(function)));
    }
    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const {
        return OnComplete(Action(owner, std::move(function)));
    }

    /// Stops where it is, without the completion callback.
    void Kill() const;
    /// Applies the end value and runs the completion callback. An endless tween just stops.
    void Complete() const;

    /// True while it runs.
    explicit operator bool() const;
    std::shared_ptr<const Pending> AsPending() const;

private:
    std::weak_ptr<TweenState> state;
};

/// Tweens update in creation order, so the newest wins a property. They read their start value at
/// their first step, go on while their target is inactive, and die silently with it.
namespace Tweens {

/// What a tween does once it has read its start: `apply` gets the eased progress, which passes 1 in
/// incremental loops; `length` is the way to go, for speed-based tweens.
struct Motion {
    std::function<void(float)> apply;
    float length = 1;
};

/// The base of all kinds. `begin` runs at the first step.
Tween Start(const Tracked& target, float duration, std::function<Motion()> begin);

inline float LengthOf(float change) { return std::abs(change); }
inline float LengthOf(Vector2 change) { return glm::length(change); }
inline float LengthOf(Vector3 change) { return glm::length(change); }
inline float LengthOf(Color) { return 1; }

/// Drives a float, vector or colour of `target` from what `get` gives to `end`.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T end, float duration) {
    return Start(target, duration, [get, set, end] {
        const T start = get();
        return Motion{[set, start, end](float t) { set(t == 1 ? end : start + (end - start) * t); },
                      LengthOf(end - start)};
    });
}

/// Hands `set` the values from `start` to `end`.
template <class T, class Set>
Tween Value(const Tracked& target, T start, T end, float duration, Set set) {
    return To<T>(
        target, [start] { return start; }, std::move(set), end, duration);
}

/// Dies with the callback's owner. Killing that owner's tweens leaves it alone.
Tween DelayedCall(float seconds, Action callback, Clock clock = Clock::Real);

void Kill(const Tracked& target);
void Complete(const Tracked& target);

/// A hint of how many tweens and sequences will run at once.
void SetCapacity(int tweens, int sequences);
int RunningCount();
/// Only the engine calls it.
void Update();

}  // namespace Tweens

}  // namespace scrap
