/*
 * Checks how an Animator poses bones and fires clip events, on a figure with two bones whose clips
 * hold plain offsets, so that a bone's x tells which clips are at work and how strongly. Each test
 * fades to a state, lets frames of a sixtieth of a second go by, and reads the bones or the list
 * of events that the fixture gathers. Tests that take the list with std::exchange empty it for
 * their next part.
 */
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The spawned figure and its animator are shared by the tests' parts, so states, parameters and
// layer weights carry over within one test.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // A key is a time and then x, y, z. Event times are shares of a cycle: Hit at 0.5 in a
        // clip of half a second comes after 0.25 s.
        Content::Put("clips/test", R"({
            "stand": {"loop": true, "position": {"Leg": [[0, 0, 0, 0]]}},
            "run": {"loop": true, "position": {"Leg": [[0, 2, 0, 0]], "Arm": [[0, 2, 0, 0]]}},
            "hit": {"length": 0.5, "loop": true, "events": {"Hit": 0.5, "Lift": 0},
                    "position": {"Leg": [[0, 9, 0, 0]], "Arm": [[0, 6, 0, 0]]}},
            "kick": {"loop": true, "events": {"Kick": 0.5}, "position": {"Arm": [[0, -4, 0, 0]]}},
            "open": {"rotation": {"Arm": [[0, 0, 0, 0], [1, 0, 90, 0]]}},
            "spin": {"loop": true, "rotation": {"Arm": [[0, 0, 0, 0], [1, 0, 360, 0]]}}
        })");
        // The first layer plays everything but Hit, the second moves only Arm, and the third has
        // no weight. Hit therefore reaches Arm but not Leg.
        figure = Spawn(R"({"name": "Figure", "components": {"Animator": {"graph": {
            "start": "Run", "parameters": {"Pace": 0, "Haste": 1},
            "layers": [{"except": ["Hit"]}, {"mask": "Arm"}, {"weight": 0}],
            "states": {
                "Run": {"blend": "Pace", "points": [{"at": 0, "clip": "clips/test/stand"},
                                                    {"at": 1, "clip": "clips/test/run"}]},
                "Hit": {"clip": "clips/test/hit", "speed": "Haste"},
                "Open": "clips/test/open", "Spin": "clips/test/spin"}}}},
            "children": [{"name": "Leg"}, {"name": "Arm", "position": [0, 1, 0]}]})");
        animator = figure->GetComponent<Animator>();
        animator->OnClipEvent.Subscribe(figure.Get(), [this](const std::string& name) { events.push_back(name); });
    }

    float X(const char* bone) const { return figure->Find(bone)->LocalPosition().x; }
    float ArmYaw() const { return figure->Find("Arm")->LocalEulerAngles().y; }

    Ref<Object> figure;
    Ref<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, TheLegsKeepTheirBlendUnderAMaskedAction) {
    animator->SetFloat("Pace", 0.5f);
    animator->CrossFade("Hit", 0.5f);
    Play(0.1f);
    // Pace 0.5 puts the arm halfway between 0 and 2, at 1. The fade takes 0.25 s, so after 0.1 s
    // it is 0.4 of the way to 6, at 3.
    EXPECT_NEAR(X("Arm"), Lerp(1.0f, 6.0f, 0.4f), 0.01f) << "the fade lasts half of the half second";
    Play(0.2f);
    EXPECT_FLOAT_EQ(X("Arm"), 6);
    EXPECT_FLOAT_EQ(X("Leg"), 1);
    EXPECT_FLOAT_EQ(figure->Find("Arm")->LocalPosition().y, 1) << "keys are offsets from the rest pose";

    animator->SetLayerWeight(0, 0);
    animator->SetLayerWeight(1, 0.5f);
    Step();
    // The first layer counts in full even with its weight set to 0: half of the second layer over
    // it gives 3.5, between 1 and 6.
    EXPECT_FLOAT_EQ(X("Arm"), 3.5f);
    EXPECT_FLOAT_EQ(X("Leg"), 1);
}

TEST_F(AnimatorTest, EventsFireOnceACycleWhateverTheLayersAndTheFrame) {
    animator->CrossFade("Hit", 0.1f);
    Play(0.4f);
    // Fading to the state that is already playing starts it afresh, so Lift fires again.
    animator->CrossFade("Hit", 0.1f);
    Play(0.4f);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("Lift", "Hit", "Lift", "Hit"));

    // At 60 times the pace one frame covers a whole second, two cycles of Hit, and no event in it
    // may be skipped or doubled.
    animator->SetFloat("Haste", 60);
    Step();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("Lift", "Hit", "Lift", "Hit"));

    animator->SetEnabled(false);
    Step();
    animator->SetEnabled(true);
    animator->CrossFade("Run", 1);
    Step();
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(AnimatorTest, AnOverrideBringsItsOwnPoseAndEvents) {
    animator->CrossFade("Hit", 0);
    animator->SetClipOverrides({{"clips/test/hit", AnimationClip("clips/test/kick")}});
    // In 0.9 s a cycle of half a second would pass its middle twice. A single Kick shows that the
    // override brings its own length as well.
    Play(0.9f);
    EXPECT_FLOAT_EQ(X("Arm"), -4);
    EXPECT_THAT(events, ElementsAre("Kick"));
}

TEST_F(AnimatorTest, AWheelTurnsEvenlyAndUnkeyedChannelsAreLeftAlone) {
    figure->Find("Arm")->SetLocalScale(0.5f);
    animator->CrossFade("Spin", 0);
    // A full turn in one second is 36 degrees every 0.1 s. Its first and last keys are the same
    // rotation, so a blend of the two rotations would not turn at all.
    for (const float yaw : {36.0f, 72.0f, 108.0f, 144.0f, 180.0f, 216.0f, 252.0f}) {
        Play(0.1f);
        EXPECT_NEAR(ArmYaw(), yaw, 0.5f);
    }
    EXPECT_EQ(figure->Find("Arm")->LocalScale(), Vector3(0.5f));
}

TEST_F(AnimatorTest, UnseenLoopsKeepTimeWithoutPosingButOneShotsStillMove) {
    // The figure stands at 0, behind this camera, and is out of its sight until it moves to 60.
    Spawn(R"({"position": [0, 0, 50], "components": {"Camera": {}}})");
    Step();
    animator->CrossFade("Hit", 0);
    Play(0.4f);
    EXPECT_THAT(events, ElementsAre("Lift", "Hit"));
    EXPECT_FLOAT_EQ(X("Arm"), 0);

    animator->CrossFade("Open", 0.2f);
    Play(1.5f);
    // Open does not loop, so it is posed though unseen, and holds its last key once its second is
    // over.
    EXPECT_NEAR(ArmYaw(), 90, 0.01f);

    animator->CrossFade("Hit", 0);
    figure->SetPosition({0, 0, 60});
    Step();
    EXPECT_FLOAT_EQ(X("Arm"), 6);
}

TEST_F(AnimatorTest, UnseenLoopsMoveOnLessOftenButLoseNoEventAndLendNoTimeToTheNextState) {
    Spawn(R"({"position": [0, 0, 50], "components": {"Camera": {}}})");
    animator->CrossFade("Hit", 0);
    // 10.1 s are 20.2 cycles: Lift fires at the start of 21 of them, Hit in the middle of 20.
    Play(10.1f);
    EXPECT_EQ(std::ranges::count(events, "Lift"), 21);
    EXPECT_EQ(std::ranges::count(events, "Hit"), 20);

    // Whichever frame of its turn the change comes in, the time before it belongs to the old state.
    constexpr int stride = Animator::unseenStride;
    // Each round makes the change one frame later, so that every place within the stride is tried.
    for (int wait = 0; wait < stride; ++wait) {
        animator->CrossFade("Spin", 0);
        Step(2 * stride + wait);
        events.clear();
        animator->CrossFade("Hit", 0);
        // 14 frames are 0.233 s, just short of Hit at 0.25 s. Time left over from Spin would bring
        // Hit in too early. Two more frames pass the mark, and a stride more lets an unseen
        // animator catch up.
        Step(14);
        EXPECT_THAT(events, ElementsAre("Lift")) << wait;
        Step(stride + 2);
        EXPECT_THAT(events, ElementsAre("Lift", "Hit")) << wait;
    }
}

TEST_F(AnimatorTest, MistakesAreReported) {
    animator->CrossFade("Dance", 0.1f);
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("no state Dance")));
    // The clip moves Arm, and this object has no child of that name.
    Spawn(R"({"components": {"Animator": {"graph": {"states": {"Open": "clips/test/open"}}}}})");
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("no object Arm")));
}

}  // namespace
}  // namespace scrap
