/*
 * Runs routines and events through whole engine frames and checks the order in which things
 * happen. Runner's coroutines push words into the fixture's notes vector, which every Runner made
 * by NewRunner shares by pointer, so one list shows how several routines interleave. Tests start
 * routines, advance with Step or Play, and compare the list. Handles convert to false once their
 * routine has ended.
 */
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;

class Runner : public Component {
public:
    // Notes before it waits, so the first note is there as soon as StartRoutine returns. With
    // times at 0 it ends without waiting at all.
    Routine Tick(std::string name, float pause, int times) {
        for (int i = 0; i < times; ++i) {
            notes->push_back(name);
            co_await Seconds(pause);
        }
    }

    Routine Nest() {
        co_await Tick("inner", 0, 2);
        notes->push_back("outer");
    }

    Routine Await(RoutineHandle other) {
        co_await other;
        notes->push_back("awaited");
    }

    Routine StopItself() {
        // This wait lets StartRoutine return, so that the test can store the handle in own before
        // Stop uses it.
        co_await NextFrame();
        own.Stop();
        notes->push_back("ran on");
        co_await NextFrame();
        notes->push_back("resumed");
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    std::vector<std::string>* notes = nullptr;
    RoutineHandle own;
};

class RoutineTest : public EngineTest {
protected:
    Runner& NewRunner() {
        auto& made = Object::Create("Runner").AddComponent<Runner>();
        made.notes = &notes;
        return made;
    }

    std::vector<std::string> notes;
    Runner& runner = NewRunner();
};

TEST_F(RoutineTest, StepsAtOnceThenOnceAFrameInStartOrder) {
    runner.StartRoutine(runner.Tick("a", 0.001f, 9));
    runner.StartRoutine(runner.Tick("b", 0, 9));
    runner.StartRoutine(runner.Fail());
    EXPECT_FALSE(runner.StartRoutine(runner.Tick("never", 0, 0)));
    Step(2);
    // The start gives the first pair and two frames give two more. A pause of 0.001 still lasts
    // until the next frame, and the throw from Fail does not hold up the others.
    EXPECT_THAT(notes, ElementsAre("a", "b", "a", "b", "a", "b"));
    EXPECT_EQ(Errors::Take().size(), 1);
}

TEST_F(RoutineTest, WaitersResumeInTheFrameThatTheirRoutineEnds) {
    runner.StartRoutine(runner.Await(runner.StartRoutine(runner.Nest())));
    Step(2);
    // The start notes one "inner" and the first frame the other. In the second frame Tick ends,
    // and Nest and Await both finish along with it.
    EXPECT_THAT(notes, ElementsAre("inner", "inner", "outer", "awaited"));

    notes.clear();
    // Waiting for an empty handle still takes one frame.
    runner.StartRoutine(runner.Await({}));
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_THAT(notes, ElementsAre("awaited"));
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWait) {
    runner.own = runner.StartRoutine(runner.StopItself());
    Step(3);
    EXPECT_THAT(notes, ElementsAre("ran on"));
}

TEST_F(RoutineTest, EndsWithItsOwnerAndWithTheObjectThatItIsAMemberOf) {
    Runner& guest = NewRunner();
    // The routine runs on runner but its body uses guest, so it has to end with guest although
    // runner lives on.
    const RoutineHandle hosted = runner.StartRoutine(guest.Tick("guest", 0, 99));
    guest.GetObject().Destroy();
    Step(2);
    EXPECT_FALSE(hosted);

    const RoutineHandle owned = runner.StartRoutine(runner.Tick("own", 0, 99));
    runner.GetObject().SetActive(false);
    EXPECT_FALSE(runner.StartRoutine(runner.Tick("inactive", 0, 99)));
    runner.GetObject().SetActive(true);
    // Switching the object on again does not revive what ended when it was switched off.
    EXPECT_FALSE(owned);
}

TEST_F(RoutineTest, ACallComesBeforeAWaitDueTogetherAndOnlyGameTimeStops) {
    runner.StartRoutine(runner.Tick("wait", 1, 9));
    runner.CallAfter(1, [&] { notes.push_back("call"); });
    Play(1);
    // The call was registered after the routine and still comes before the second "wait", due at
    // the same second.
    EXPECT_THAT(notes, ElementsAre("wait", "call", "wait"));

    notes.clear();
    Time::SetScale(0);
    runner.CallAfter(1, [&] { notes.push_back("call"); });
    Play(2);
    // At scale 0 the routine stays in its wait, while CallAfter still fires.
    EXPECT_THAT(notes, ElementsAre("call"));
}

TEST_F(RoutineTest, EventsRunOverASnapshotAndEndWithTheirOwners) {
    Event<int> event;
    Runner& second = NewRunner();
    event.Subscribe(&runner, [&](int depth) {
        notes.push_back("first " + std::to_string(depth));
        event.Unsubscribe(&runner);
        event.Subscribe(&runner, [&] { notes.push_back("late"); });
        event(depth + 1);
    });
    event.Subscribe(&second, [&](int depth) { notes.push_back("second " + std::to_string(depth)); });
    event(0);
    // The nested event(1) sees the list as changed, second and then "late". The outer event(0)
    // goes on with its own snapshot, which has no "late".
    EXPECT_THAT(notes, ElementsAre("first 0", "second 1", "late", "second 0"));

    notes.clear();
    second.GetObject().Destroy();
    Step();
    event(0);
    EXPECT_THAT(notes, ElementsAre("late"));
}

}  // namespace
}  // namespace scrap
