/*
 * Keeps the running tweens in one list and steps them in Update. Start adds a state and hands out
 * a weak handle, through which the setters edit it until Update drops it. Advance turns elapsed
 * time into a loop number and a progress, Begin reads the start value once, Apply shows the eased
 * value and Finish ends the tween. Callbacks may kill the tween, so IsDone is asked again before
 * anything more is applied.
 */
#include "engine/tween/Tween.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"

namespace scrap {

struct TweenState : Pending {
    bool IsDone() const override { return ended || !target; }

    Ref<const Tracked> target;
    std::function<Tweens::Motion()> begin;
    Tweens::Motion motion;
    float duration = 0;
    double elapsed = 0;
    float delay = 0;
    Ease ease = defaultEase;
    float overshoot = standardOvershoot;
    Curve curve;
    int loops = 1;
    int loopsDone = 0;
    Loop loopKind = Loop::Restart;
    Clock clock = Clock::Game;
    Action onStart, onUpdate, onStepComplete, onComplete;
    bool speedBased = false;
    bool isDelayedCall = false;
    bool begun = false;
    bool ended = false;
};

namespace {

// More than the routines' slack: of a call and a wait that are due together, the call comes first.
constexpr double timeSlack = 2e-4;

struct Running {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

std::vector<std::shared_ptr<TweenState>>& All() { return RunLocal<Running>().tweens; }

void Begin(TweenState& tween) {
    if (std::exchange(tween.begun, true)) return;
    // Runs first, so that begin reads a start value that this callback may have set.
    tween.onStart();
    if (tween.IsDone() || !tween.begin) return;
    tween.motion = tween.begin();
    // A way of 10 at a speed of 4 takes 2.5 seconds; a speed of 0 gives a duration of 0.
    if (tween.speedBased) tween.duration = tween.duration > 0 ? tween.motion.length / tween.duration : 0;
}

/// Shows the tween at `progress` (0..1) of its loop number `loop`.
void Apply(TweenState& tween, int loop, float progress) {
    if (tween.IsDone() || !tween.motion.apply) return;
    if (tween.loopKind == Loop::Yoyo && loop % 2 == 1) progress = 1 - progress;
    const float eased = tween.curve.keys.empty() ? Evaluate(tween.ease, progress, tween.overshoot)
                                                 : tween.curve.Evaluate(progress * tween.curve.Duration());
    // Half way through loop 2, a linear incremental tween passes on 2.5, so each loop carries on
    // from the last one's end.
    tween.motion.apply(tween.loopKind == Loop::Incremental ? static_cast<float>(loop) + eased : eased);
    tween.onUpdate();
}

void Finish(TweenState& tween) {
    if (tween.loops == endless) tween.ended = true;
    if (tween.IsDone()) return;
    Begin(tween);
    // A yoyo of 2 loops ends in loop 1, which runs back, so it stops at the start value.
    Apply(tween, tween.loops - 1, 1);
    if (tween.IsDone()) return;
    // Set ahead of the callbacks, so that one that calls Complete on this tween does not run them
    // again.
    tween.ended = true;
    tween.onStepComplete();
    tween.onComplete();
}

void Advance(TweenState& tween, float seconds) {
    tween.elapsed += seconds;
    const double time = tween.elapsed - tween.delay;
    if (time + timeSlack < 0) return;
    // Comes before the end is tested, since a speed only becomes a duration here.
    Begin(tween);

    const bool isEndless = tween.loops == endless;
    if (!isEndless && time + timeSlack >= static_cast<double>(tween.duration) * tween.loops) return Finish(tween);
    if (tween.duration <= 0) return;
    // The slack can begin a tween while time is still just below 0. With a duration of 0.5, a time
    // of 0.75 gives position 1.5: loop 1, half way.
    const double position = std::max(time, 0.0) / tween.duration;
    const int loop = TruncateToInt(position);
    Apply(tween, loop, static_cast<float>(position - loop));
    // A long frame that passes several loops raises this once; the last loop of a finite tween is
    // left to Finish.
    if (std::exchange(tween.loopsDone, loop) < loop && !tween.IsDone()) tween.onStepComplete();
}

// An exception ends just this tween and is reported with its target, so the others still get their
// step.
template <class Work>
void Guarded(TweenState& tween, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        tween.ended = true;
        Errors::Report(error, tween.target.Get());
    }
}

bool Drives(const TweenState& tween, const Tracked& target) {
    return tween.target == &target && !tween.ended && !tween.isDelayedCall;
}

// The lock keeps the state alive while change runs. An expired handle changes nothing and can
// still be chained.
template <class Change>
Tween Edit(const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto tween = state.lock()) change(*tween);
    return Tween(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Edit(state, [&](TweenState& tween) {
        tween.ease = ease;
        tween.overshoot = overshoot;
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return Edit(state, [&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit(state, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return Edit(state, [&](TweenState& tween) {
        // A count of 0 still plays once; a negative one means endless.
        tween.loops = count < 0 ? endless : std::max(count, 1);
        tween.loopKind = kind;
    });
}

Tween Tween::SetSpeedBased() const {
    return Edit(state, [](TweenState& tween) { tween.speedBased = true; });
}

Tween Tween::SetClock(Clock clock) const {
    return Edit(state, [&](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::OnStart(Action callback) const {
    return Edit(state, [&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return Edit(state, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Action callback) const {
    return Edit(state, [&](TweenState& tween) { tween.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return Edit(state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

void Tween::Kill() const {
    Edit(state, [](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const {
    Edit(state, [](TweenState& tween) { Guarded(tween, [&] { Finish(tween); }); });
}

Tween::operator bool() const {
    const auto tween = state.lock();
    return tween && !tween->IsDone();
}

// Shares ownership, so that a waiter can still ask IsDone after Update has dropped the tween; null
// if it is gone already.
std::shared_ptr<const Pending> Tween::AsPending() const { return state.lock(); }

Tween Tweens::Start(const Tracked& target, float duration, std::function<Motion()> begin) {
    const auto& tween = All().emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->duration = duration > 0 ? duration : 0;
    tween->begin = std::move(begin);
    return Tween(tween);
}

Tween Tweens::DelayedCall(float seconds, Action callback, Clock clock) {
    if (!callback) return {};
    // The wait is the duration of a tween that has nothing to apply, so Finish makes the call when
    // it runs out.
    const Tween call = Start(*callback.Owner(), seconds, nullptr);
    All().back()->isDelayedCall = true;
    return call.SetClock(clock).OnComplete(std::move(callback));
}

void Tweens::Kill(const Tracked& target) {
    for (const auto& tween : All()) {
        if (Drives(*tween, target)) tween->ended = true;
    }
}

void Tweens::Complete(const Tracked& target) {
    auto& tweens = All();
    // Callbacks may add tweens and move the list's storage, so this goes by index, up to the count
    // it had before.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (Drives(*tweens[i], target)) Tween(tweens[i]).Complete();
    }
}

void Tweens::SetCapacity(int tweens, int sequences) { All().reserve(tweens + sequences); }

int Tweens::RunningCount() {
    return static_cast<int>(std::ranges::count_if(All(), [](const auto& tween) { return !tween->IsDone(); }));
}

void Tweens::Update() {
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    auto& tweens = All();
    // Those that a callback starts take their first step in the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.IsDone())
            Guarded(tween, [&] { Advance(tween, tween.clock == Clock::Game ? gameDelta : realDelta); });
    }
    // Left until after the loop, as removing one earlier would shift the indices still to come.
    std::erase_if(tweens, [](const auto& tween) { return tween->IsDone(); });
}

}  // namespace scrap
