/*
 * Runs tweens on two objects through simulated time and checks positions, callbacks and end
 * values. Note makes callbacks that write into a list. They are bound to the witness, which is not
 * destroyed, so when the other object dies with a tween running, a missing note shows that the
 * tween itself was dropped.
 */
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Action Note(std::string text) {
        return {&witness, [this, text] { notes.push_back(text); }};
    }

    Object& object = Object::Create("Thing");
    Object& witness = Object::Create("Witness");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, TheNewestWinsAndInactiveTargetsGoOn) {
    object.SetActive(false);
    object.TweenY(-8, 1);
    object.TweenY(4, 1).SetEase(Ease::Linear);
    Play(0.5f);
    // The newer tween is halfway from 0 to 4; the older one would pull towards -8.
    EXPECT_NEAR(object.Position().y, 2, 0.3);
    Play(0.5f);
    EXPECT_EQ(object.Position().y, 4);
}

TEST_F(TweenTest, OnlyCompletingRunsTheCallback) {
    object.TweenScale(5, 1).OnComplete(Note("killed"));
    object.KillTweens();
    object.TweenScale(2, 1).OnComplete(Note("completed"));
    // Jumps to the end value at once and runs the callback, without any time passing.
    object.CompleteTweens();
    EXPECT_EQ(object.LocalScale(), Vector3(2));

    object.TweenScale(3, 1).OnComplete(Note("destroyed"));
    object.Destroy();
    Play(2);
    EXPECT_THAT(notes, ElementsAre("completed"));
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenTest, LoopsDelaysAndSpeeds) {
    // The tween waits until 1 s, goes up until 1.5 s and is back down at 2 s, hence two loop notes
    // and a height of 0.
    object.TweenY(1, 0.5f).SetDelay(1).SetLoops(2, Loop::Yoyo).OnStart(Note("start")).OnStepComplete(Note("loop"));
    // Based on speed, the 90 is degrees a second: 5 s make 450 degrees, one full turn and 90 more.
    witness.TweenSpin({0, 360, 0}, 90).SetSpeedBased().SetEase(Ease::Linear).SetLoops(endless, Loop::Incremental);
    Play(0.9f);
    EXPECT_TRUE(notes.empty());
    Play(4.1f);
    EXPECT_THAT(notes, ElementsAre("start", "loop", "loop"));
    EXPECT_EQ(object.Position().y, 0);
    EXPECT_NEAR(witness.EulerAngles().y, 90, 0.1);
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndWobblesComeHome) {
    object.TweenPath({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}, 5, true).SetSpeedBased().SetEase(Ease::Linear);
    witness.PunchScale(Vector3(0.5f), 0.5f);
    witness.ShakePosition(0.5f, Vector3(1));
    Play(0.1f);
    EXPECT_GT(witness.LocalScale().x, 1.2f);
    Play(0.9f);
    // At 5 m a second the object is halfway along the 10 m after 1 s, although the waypoints split
    // the path into 4 and 6.
    EXPECT_NEAR(object.Position().x, 5, 0.01);
    EXPECT_NEAR(object.Forward().x, 1, 0.01);
    EXPECT_NEAR(Distance(witness.LocalScale(), Vector3(1)) + Length(witness.Position()), 0, 1e-5);
}

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : ValuesOf<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring samples lie a thousandth apart, so 0.03 allows 30 times the linear pace
            // but no visible jump.
            ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.03) << NameOf(ease);
        }
    }
}

}  // namespace
}  // namespace scrap
