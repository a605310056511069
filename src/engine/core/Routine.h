#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace scrap {

struct RoutineRun;

/// Something with an end that a routine can wait for.
struct Pending {
    virtual ~Pending() = default;
    virtual bool IsDone() const = 0;
};

/// What a routine waits for: a time on a clock, and then `pending` if there is one.
/// Every wait takes at least a frame.
struct Wait {
    float seconds = 0;
    Clock clock = Clock::Game;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {seconds, Clock::Game}; }
inline Wait RealSeconds(float seconds) { return {seconds, Clock::Real}; }

/// Refers to a started routine. It tests true only while that runs; an empty one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

    explicit operator bool() const;
    /// A routine stopped from inside its own step runs on to its next wait.
    void Stop() const;

    std::shared_ptr<const Pending> AsPending() const;

private:
    std::weak_ptr<RoutineRun> run;
};

/// The return type of a timed routine. Start one with `Component::StartRoutine`. Inside, `co_await`
/// a `Wait`, a `RoutineHandle`, a `Tween`, or another `Routine`, which then runs as part of this one.
///
/// A member routine of a `Tracked` class never resumes once that object is gone, whichever host runs
/// it; make it static if it must outlive the object. Take parameters by value, and write one plain
/// `co_await` a statement with anything that owns memory in a named local: g++ 12 miscompiles more.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;

        // g++ 12 passes a member routine's object as a reference to a reference: only its address tells its type.
        template <class Self, class... Args>
        promise_type(Self&& object, Args&&...) {
            if constexpr (std::is_convertible_v<decltype(&object), const Tracked*>) {
                self = static_cast<const Tracked*>(&object);
                hasSelf = true;
            }
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& nested);

        template <class Handle>
        requires requires(const Handle& handle) { handle.AsPending(); }
        std::suspend_always await_transform(const Handle& handle) {
            WaitFor(handle.AsPending());
            return {};
        }

        void WaitFor(std::shared_ptr<const Pending> pending);

        RoutineRun* run = nullptr;
        Ref<const Tracked> self;
        bool hasSelf = false;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    Frame GetFrame() const { return frame; }

private:
    explicit Routine(Frame created) : frame(created) {}

    Frame frame;
};

/// The scheduler. Game code goes through `Component::StartRoutine`.
namespace Routines {

/// Runs the first step at once; a routine that ends in it gives an empty handle.
RoutineHandle Start(const Tracked& owner, Routine routine);
void StopAllOf(const Tracked& owner);
/// Resumes those that are due, in start order.
void Update();
int RunningCount();

}  // namespace Routines

}  // namespace scrap
