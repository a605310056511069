/*
 * Runs small presentation components on spawned objects and compares their scale, position, angle
 * or text offsets with expected values at chosen moments. Each test describes its object in JSON,
 * moves it or lets time pass with Step for one frame or Play for seconds, and then reads the
 * object. Most comparisons leave a tolerance, since a moment falls on a whole frame.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using PresentationTest = EngineTest;

TEST_F(PresentationTest, AMovingObjectStretchesAlongItsMainAxisAndSpringsBackAtRest) {
    struct Case {
        const char* travel;
        Vector3 step;
        /// The sign of the change of each axis while it moves.
        Vector3 change;
    };
    // The axis with the greatest step stretches and another moving axis shrinks: for (0.2, 0.1,
    // 0), x grows, y shrinks and z, which is at rest, keeps 1. Equal steps in x and z have no main
    // axis, so nothing changes.
    for (const Case& move :
         {Case{"along x", {0.2f, 0, 0}, {1, 0, 0}}, Case{"mostly along x", {0.2f, 0.1f, 0}, {1, -1, 0}},
          Case{"along y", {0, 0.2f, 0}, {0, 1, 0}}, Case{"diagonally in x and z", {0.2f, 0, 0.2f}, {0, 0, 0}}}) {
        SCOPED_TRACE(move.travel);
        Object& thing = Spawn(R"({"components": {"MoveScaler": {
            "minScale": 0.5, "maxScale": 1.5, "scaleSpeed": 2, "scaleBackSpeed": 5}}})");
        Step();
        for (int i = 0; i < 10; ++i) {
            thing.SetPosition(thing.Position() + move.step);
            Step();
        }
        // Copied here, because the scale goes back to 1 during the two seconds of rest below.
        const Vector3 moving = thing.LocalScale();
        for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(glm::sign(moving[axis] - 1), move.change[axis]) << axis;

        Play(2);
        EXPECT_NEAR(Distance(thing.LocalScale(), Vector3(1)), 0, 0.01f);
        thing.Destroy();
        Step();
    }
}

TEST_F(PresentationTest, StretchingStopsAtTheLimit) {
    Object& thing = Spawn(R"({"components": {"MoveScaler": {
        "minScale": 0.5, "maxScale": 1.2, "scaleSpeed": 4, "scaleBackSpeed": 5}}})");
    Step();
    for (int i = 0; i < 120; ++i) {
        thing.SetPosition(thing.Position() + Vector3(0.2f, 0, 0));
        Step();
    }
    EXPECT_GE(thing.LocalScale().x, 1.2f);
    // The last growth may pass the limit a little. The margin is two frames of scaleSpeed 4 times
    // the step 0.2, that is 1.6 times frameTime, while 120 such frames without a limit would add
    // 96 times frameTime.
    EXPECT_LT(thing.LocalScale().x, 1.2f + 4 * 0.2f * frameTime * 2);
}

TEST_F(PresentationTest, ATextWaveRunsToAndFroOverItsCharacters) {
    Spawn(R"({"name": "Title", "components": {"Rect": {"size": [300, 60]}, "Text": {"text": "abcde"},
                                              "LoopTextAnimation": {"height": 15, "duration": 0.3}}})");
    Text& text = Scenes::FindObject("Title")->RequireComponent<Text>();
    // Each rise that begins, by character and the frame that it began in.
    std::vector<std::pair<int, int>> rises;
    std::vector<float> last(5, 0);
    std::vector<bool> wasRising(5, false);
    for (int frame = 0; frame < 120 && rises.size() < 11; ++frame) {
        Step();
        for (int index = 0; index < 5; ++index) {
            const float height = text.CharacterOffset(index).y;
            const bool isRising = height > last[index];
            // Only the first frame of a rise counts; on the later ones wasRising is already set.
            if (isRising && !wasRising[index]) rises.emplace_back(index, frame);
            wasRising[index] = isRising;
            last[index] = height;
        }
    }
    std::vector<int> order;
    for (const auto& [index, frame] : rises) order.push_back(index);
    // The wave turns at both ends, so the end characters 4 and 0 each rise twice in a row.
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0));
    // 0.1 s between two characters, and 0.3 s more at each end.
    EXPECT_NEAR(rises[1].second - rises[0].second, 6, 1);
    // At 60 frames a second, 0.1 s is 6 frames, and a turn takes 0.1 + 0.3 = 0.4 s, which is 24
    // frames.
    EXPECT_NEAR(rises[5].second - rises[4].second, 24, 1);
    EXPECT_NEAR(rises[10].second - rises[9].second, 24, 1);
}

TEST_F(PresentationTest, AShakerHiddenBeforeItsDelayNeverPunches) {
    Object& thing = Spawn(R"({"components": {"OnShowShaker": {
        "shakerTypes": ["Position", "Scale"], "positionShake": [0, 1, 0], "positionShakeTime": 0.5, "positionShakeDelay": 0.3,
        "scaleShake": [1, 1, 1], "scaleShakeTime": 0.5, "scaleShakeDelay": 0.3}}})");
    Play(0.2f);
    // Hidden at 0.2 s, before the delay of 0.3 s is over. The next 60 frames would show a punch
    // that was still pending.
    thing.SetActive(false);
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_EQ(thing.LocalPosition(), Vector3(0));
        ASSERT_EQ(thing.LocalScale(), Vector3(1));
    }

    thing.SetActive(true);
    // The delay starts afresh on showing. At 0.4 s the position shake is 0.1 s into its 0.5 s, and
    // at 0.9 s it has been over for 0.1 s.
    Play(0.4f);
    EXPECT_NE(thing.LocalPosition(), Vector3(0));
    Play(0.5f);
    EXPECT_NEAR(Length(thing.LocalPosition()), 0, 1e-4f);
}

TEST_F(PresentationTest, AShowScalerWaitsInRealTimeAndGrowsInGameTime) {
    Time::SetScale(0);
    Object& thing = Spawn(R"({"scale": 2, "components": {"OnShowScaler": {"duration": 0.5, "delay": 0.4}}})");
    // With the time scale at 0 the delay of 0.4 s still passes, but the growth does not advance,
    // so the scale stays at zero.
    Play(1);
    EXPECT_EQ(thing.LocalScale(), Vector3(0));
    Time::SetScale(1);
    Play(0.25f);
    EXPECT_GT(thing.LocalScale().x, 0.1f);
    // 0.55 s of game time exceed the duration of 0.5 s, so the object has its own scale of 2
    // again, not 1.
    Play(0.3f);
    EXPECT_EQ(thing.LocalScale(), Vector3(2));
}

TEST_F(PresentationTest, BobbingAndTurningKeepTheirPace) {
    Object& bob = Spawn(R"({"components": {"UpDownMover": {"moveAmplitude": 1, "moveTime": 2}}})");
    Object& spin =
        Spawn(R"({"components": {"Rotator": {"axis": [0, 1, 0], "time": [2, 2], "curva": [[0, 0], [1, 1]]}}})");
    // A moveTime of 2 covers the way up and down: height 0.5 at 0.5 s, 1 at 1 s and 0 at 2 s. The
    // rotator makes a full turn in the same 2 s, so it stands at 90 degrees at 0.5 s and again at
    // 2.5 s. DeltaAngle makes 359 degrees count as one degree from 0.
    Play(0.5f);
    EXPECT_NEAR(bob.LocalPosition().y, 0.5f, 0.02f);
    EXPECT_NEAR(DeltaAngle(spin.LocalEulerAngles().y, 90), 0, 1.5f);
    Play(0.5f);
    EXPECT_NEAR(bob.LocalPosition().y, 1, 0.02f);
    Play(1);
    EXPECT_NEAR(bob.LocalPosition().y, 0, 0.02f);
    EXPECT_NEAR(DeltaAngle(spin.LocalEulerAngles().y, 0), 0, 1.5f);
    Play(0.5f);
    EXPECT_NEAR(DeltaAngle(spin.LocalEulerAngles().y, 90), 0, 1.5f);
}

}  // namespace
}  // namespace scrap
