#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"

namespace scrap {

/// One started routine, with the routines that it is awaiting inline stacked on top.
struct RoutineRun : Pending {
    bool IsDone() const override { return stopped; }

    Ref<const Tracked> owner;
    std::vector<Routine> stack;
    std::shared_ptr<const Pending> pending;
    double wakeTime = 0;
    Clock clock = Clock::Game;
    std::int64_t lastFrame = 0;
    bool inStep = false;
    bool stopped = false;
};

namespace {

// Frame lengths that add up to a wait but for rounding still end it.
constexpr double timeSlack = 1e-4;

/// A started routine, with what tells whether it may be due without a look at the routine itself: most
/// wait for a while, and looking at each of them every frame would cost more than running the few that are due.
struct Entry {
    std::shared_ptr<RoutineRun> run;
    Life owner;
    double wakeTime = 0;
    Clock clock = Clock::Game;

    void Sync() {
        wakeTime = run->wakeTime;
        clock = run->clock;
    }
};

struct Scheduler {
    std::vector<Entry> runs;
    bool anyStopped = false;
};

Scheduler& Schedule() { return RunLocal<Scheduler>(); }
std::vector<Entry>& Runs() { return Schedule().runs; }

void Stop(RoutineRun& run) {
    if (!run.stopped) Schedule().anyStopped = true;
    run.stopped = true;
    if (run.inStep) return;
    while (!run.stack.empty()) run.stack.pop_back();
    run.pending.reset();
}

void Push(RoutineRun& run, Routine routine) {
    routine.GetFrame().promise().run = &run;
    run.stack.push_back(std::move(routine));
}

bool HasLostItsObject(const RoutineRun& run) {
    return !run.owner || std::ranges::any_of(run.stack, [](const Routine& routine) {
        const auto& promise = routine.GetFrame().promise();
        return promise.hasSelf && !promise.self;
    });
}

/// Resumes the innermost routine and follows it into and out of nested ones, up to the next wait.
void RunToNextWait(RoutineRun& run) {
    std::size_t waitingDepth = run.stack.size();
    while (true) {
        const std::size_t depth = run.stack.size();
        const Routine::Frame frame = run.stack.back().GetFrame();
        frame.resume();
        if (run.stack.size() > depth) continue;
        if (!frame.done()) return;

        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
        run.stack.pop_back();
        // A nested routine that never waited still costs its caller a frame.
        if (run.stack.empty() || depth > waitingDepth || HasLostItsObject(run)) return;
        waitingDepth = run.stack.size();
    }
}

void Step(RoutineRun& run) {
    run.lastFrame = Time::FrameCount();
    run.wakeTime = 0;
    run.pending.reset();
    run.inStep = true;
    try {
        RunToNextWait(run);
    } catch (const std::exception& error) {
        const Ref<const Tracked> self = run.stack.back().GetFrame().promise().self;
        Errors::Report(error, self ? self.Get() : run.owner.Get());
        run.stopped = true;
    }
    run.inStep = false;
    if (run.stopped || run.stack.empty()) Stop(run);
}

bool IsDue(const RoutineRun& run, std::int64_t frame, double gameTime, double realTime) {
    const double now = run.clock == Clock::Game ? gameTime : realTime;
    return !run.stopped && run.lastFrame < frame && now + timeSlack >= run.wakeTime &&
           (!run.pending || run.pending->IsDone());
}

/// Says whether a routine ended, which may have made an earlier one due.
bool ResumeDue() {
    const std::int64_t frame = Time::FrameCount();
    const double gameTime = Time::Now(Clock::Game);
    const double realTime = Time::Now(Clock::Real);
    auto& runs = Runs();
    bool anyEnded = false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Entry& entry = runs[i];
        if (!entry.owner.IsAlive()) Stop(*entry.run);
        if ((entry.clock == Clock::Game ? gameTime : realTime) + timeSlack < entry.wakeTime) continue;
        // Held by the pointer, since a step may start routines and so move the entries.
        const std::shared_ptr<RoutineRun> run = entry.run;
        if (!IsDue(*run, frame, gameTime, realTime)) continue;
        if (HasLostItsObject(*run)) {
            Stop(*run);
        } else {
            Step(*run);
            runs[i].Sync();
        }
        anyEnded |= run->stopped;
    }
    return anyEnded;
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    run->clock = wait.clock;
    run->wakeTime = wait.seconds > 0 ? Time::Now(wait.clock) + wait.seconds : 0;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
    Push(*run, std::move(nested));
    return {};
}

void Routine::promise_type::WaitFor(std::shared_ptr<const Pending> pending) { run->pending = std::move(pending); }

RoutineHandle::operator bool() const {
    const auto started = run.lock();
    return started && !started->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto started = run.lock()) scrap::Stop(*started);
}

std::shared_ptr<const Pending> RoutineHandle::AsPending() const { return run.lock(); }

RoutineHandle Routines::Start(const Tracked& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>();
    const std::size_t index = Runs().size();
    Runs().push_back({run, owner.GetLife()});
    run->owner = owner;
    Push(*run, std::move(routine));
    Step(*run);
    Runs()[index].Sync();
    return run->stopped ? RoutineHandle() : RoutineHandle(run);
}

void Routines::StopAllOf(const Tracked& owner) {
    const Life life = owner.GetLife();
    auto& runs = Runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].owner == life) Stop(*runs[i].run);
    }
}

void Routines::Update() {
    while (ResumeDue()) {
    }
    if (std::exchange(Schedule().anyStopped, false))
        std::erase_if(Runs(), [](const Entry& entry) { return entry.run->stopped; });
}

int Routines::RunningCount() {
    return static_cast<int>(std::ranges::count_if(Runs(), [](const Entry& entry) { return !entry.run->stopped; }));
}

}  // namespace scrap
