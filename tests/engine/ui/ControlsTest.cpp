/*
 * Drives the controls with simulated fingers and keys and checks what they report. A test shows a
 * small JSON scene, feeds input or changes the object tree, then reads a control's value or counts
 * the events heard. Fed input waits for a Step to take effect, while changes to groups and parents
 * are expected to count at once.
 */
#include "UiTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColliderButton.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace scrap {

using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    template <class... Args>
    void CountRaises(Event<Args...>& event) {
        event.Subscribe(&listener, [this] { ++raises; });
    }
    // Asks for the prediction before the tap, since the tap itself may change what can be pressed,
    // then holds it against what happened. CountRaises must have subscribed to the control first,
    // or the count stays 0. Two raises are no answer either.
    bool TapAnswered(std::string_view path) {
        const bool predicted = Interface::CanPress(Named(path));
        raises = 0;
        Tap(path);
        EXPECT_EQ(predicted, raises == 1);
        return raises == 1;
    }

    int raises = 0;
};

TEST_F(ControlsTest, TapsWithinOneFrameAreNotLost) {
    Show(R"({"prefab": "ui/kit/button"})");
    CountRaises(Get<Button>("Button").OnClick);
    // Both pairs are queued before the first frame. A control that looked only at the state at the
    // end of a frame would see no touch at all.
    for (int i = 0; i < 2; ++i) {
        Input::FeedPress(0, CenterOf("Button"));
        Input::FeedRelease(0, CenterOf("Button"));
    }
    Step(5);
    EXPECT_EQ(raises, 2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(ControlsTest, GroupsCoversAndScaleDecideAboutAPressButAlphaDoesNot) {
    Show(R"({"name": "Group", "components": {"CanvasGroup": {"alpha": 0}}, "children": [{"prefab": "ui/kit/button"}]},
            {"prefab": "ui/kit/dimmer", "components": {"CanvasGroup": {"hidden": true}}})");
    CountRaises(Get<Button>("Button").OnClick);
    Swipe(CenterOf("Button"), {0, 0});
    EXPECT_EQ(raises, 0);
    EXPECT_TRUE(TapAnswered("Button"));

    // The dimmer comes later in the list and so lies over the button. Hidden, it let the tap
    // through; blocking rays, it takes it; at scale 0 it covers nothing.
    Get<CanvasGroup>("Dimmer").SetBlocksRays(true);
    EXPECT_FALSE(TapAnswered("Button"));
    Named("Dimmer").SetLocalScale(0);
    EXPECT_TRUE(TapAnswered("Button"));
    Get<CanvasGroup>("Group").SetInteractable(false);
    EXPECT_FALSE(TapAnswered("Button"));
    Named("Button").AddComponent<CanvasGroup>().SetIgnoreParents(true);
    EXPECT_TRUE(TapAnswered("Button"));
}

TEST_F(ControlsTest, AControlFollowsTheGroupsAboveItWhereverItIsMoved) {
    Show(R"({"name": "Off", "components": {"CanvasGroup": {"interactable": false}}},
            {"name": "Plain", "children": [{"name": "Holder", "children": [{"prefab": "ui/kit/button"}]}]})");
    // No frame passes between the changes and the checks, so AcceptsInput has to be right straight
    // after each of them.
    const Button& button = Get<Button>("Button");
    EXPECT_TRUE(button.AcceptsInput());
    Named("Holder").SetParent(&Named("Off"));
    EXPECT_FALSE(button.AcceptsInput()) << "moved under a group that takes no input";
    Named("Holder").SetParent(&Named("Plain"));
    EXPECT_TRUE(button.AcceptsInput()) << "moved back";
    Named("Plain").AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_FALSE(button.AcceptsInput()) << "a group added above it";
    Named("Holder").SetParent(Named("Plain").Parent());
    EXPECT_TRUE(button.AcceptsInput()) << "moved nearer the root";
    Named("Holder").SetParent(nullptr);
    EXPECT_TRUE(button.AcceptsInput()) << "taken off the canvas";
}

TEST_F(ControlsTest, StickTrailsItsFingerWhileAnotherPressesAButton) {
    Show(R"({"prefab": "ui/kit/stick"}, {"prefab": "ui/kit/button"})");
    Stick& stick = Get<Stick>("Stick");
    CountRaises(Get<Button>("Button").OnClick);
    Input::FeedPress(0, {100, 100});
    Input::FeedMove(0, {400, 100});
    Step(2);
    Tap("Button");
    EXPECT_EQ(raises, 1);
    EXPECT_THAT(stick.Value(), IsAt(1, 0));

    // The centre has followed the finger, so 27 pixels back already halve the value: with a reach
    // of 54 the centre stands at 346, and (373 - 346) / 54 is 0.5. Measured from the press at 100
    // it would still read 1.
    Input::FeedMove(0, {373, 100});
    Step();
    EXPECT_THAT(stick.Value(), IsAt(0.5, 0));

    Input::FeedReleaseAll();
    Input::FeedKey(Key::W, true);
    Input::FeedKey(Key::Left, true);
    Step();
    // The diagonal is cut to length 1, which leaves 1 / sqrt(2) = 0.707 each way.
    EXPECT_THAT(stick.Value(), IsAt(-0.707, 0.707));
    // Both keys are still held and no frame passes, yet the value must drop to 0.
    stick.SetInteractable(false);
    EXPECT_THAT(stick.Value(), IsAt(0, 0));
}

TEST_F(ControlsTest, KeysMoveTheStickOnlyWhereAPressCouldReachIt) {
    Show(R"({"prefab": "ui/kit/stick"},
            {"name": "Card", "components": {"Rect": {"size": 300}, "Image": {"blocksRays": true}}},
            {"prefab": "ui/kit/dimmer", "components": {"CanvasGroup": {}}})");
    Stick& stick = Get<Stick>("Stick");
    Input::FeedKey(Key::D, true);
    Step();
    EXPECT_THAT(stick.Value(), IsAt(0, 0)) << "under a dimmer";

    // A dimmer that lets presses through lets the keys through.
    Get<CanvasGroup>("Dimmer").SetBlocksRays(false);
    Step();
    EXPECT_THAT(stick.Value(), IsAt(1, 0));
    // What covers only part of it, here its middle, leaves it the rest.
    Get<CanvasGroup>("Dimmer").SetBlocksRays(true);
    Named("Dimmer").SetLocalScale(0);
    Step();
    EXPECT_THAT(stick.Value(), IsAt(1, 0));
}

TEST_F(ControlsTest, SliderHearsOfAReleaseFarAwayAndToggleCanBeSetSilently) {
    Show(R"({"prefab": "ui/kit/slider"}, {"prefab": "ui/kit/toggle", "args": {"anchor": "Top"}})");
    CountRaises(Get<Slider>("Slider").OnPointerUp);
    Swipe(CenterOf("Slider"), {539, 0});
    EXPECT_EQ(Get<Slider>("Slider").Value(), 1);
    EXPECT_EQ(raises, 1);

    Toggle& toggle = Get<Toggle>("Toggle");
    std::vector<bool> heard;
    toggle.OnValueChanged.Subscribe(&listener, [&](bool on) { heard.push_back(on); });
    // The tap turns it on and is heard; on again changes nothing; the silent off is not heard; the
    // last on is a real change. Hence true twice.
    Tap("Toggle");
    toggle.SetOn(true);
    toggle.SetOnWithoutNotify(false);
    toggle.SetOn(true);
    EXPECT_THAT(heard, ElementsAre(true, true));
}

TEST_F(ControlsTest, DropdownListScrollsWithoutChoosingAndClipsItsRows) {
    Show(R"({"prefab": "ui/kit/dropdown", "args": {"offset": [0, 200]}}, {"prefab": "ui/kit/button"})");
    Dropdown& dropdown = Get<Dropdown>("Dropdown");
    std::vector<Dropdown::Option> options;
    for (char name = 'a'; name <= 'l'; ++name) options.push_back({std::string(1, name)});
    dropdown.SetOptions(options);
    CountRaises(dropdown.OnValueChanged);

    Tap("Dropdown");
    // A row clipped out of the list must not take presses, and the open list keeps them from the
    // button elsewhere on the screen.
    EXPECT_FALSE(Interface::CanPress(Named("l")));
    EXPECT_FALSE(Interface::CanPress(Named("Button")));
    // The finger goes down on a row, so a list that took every press for a choice would raise the
    // event here.
    Swipe(CenterOf("f"), CenterOf("a"));
    Play(2);
    EXPECT_EQ(raises, 0);
    EXPECT_EQ(Get<ScrollView>("List").ScrollPosition(), 1);

    Tap("l");
    EXPECT_EQ(dropdown.Value(), 11);
    EXPECT_FALSE(dropdown.IsExpanded());
    Tap("Dropdown");
    // Opened again, the list already shows the chosen row. A press outside closes it without
    // choosing, so the count stays 1.
    EXPECT_TRUE(Interface::CanPress(Named("l")));
    Swipe({5, 5}, {5, 5});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(raises, 1);
}

TEST_F(ControlsTest, TypingEndsOnAPressElsewhereAndDoesNotSteer) {
    Show(R"({"prefab": "ui/kit/input"})");
    std::vector<std::string> ended;
    Get<TextInput>("Input").OnEndEdit.Subscribe(&listener, [&](const std::string& text) { ended.push_back(text); });
    Tap("Input");
    Input::FeedKey(Key::W, true);
    Input::FeedText("w2é");
    Step();
    EXPECT_THAT(Input::Direction(), IsAt(0, 0));
    // é takes two bytes in UTF-8, and one backspace has to remove both.
    Input::FeedKey(Key::Backspace, true);
    Step();
    Swipe({5, 5}, {5, 5});
    EXPECT_THAT(ended, ElementsAre("w2"));
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(ControlsTest, ColliderIsAButtonBehindOtherCollidersButNotBehindAPanel) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    // Stands between the camera at z -10 and the Box at the origin. It has no button, so the press
    // has to go through it.
    Spawn(R"({"position": [0, 0, -3], "components": {"BoxCollider": {}}})");
    Spawn(R"({"name": "Box", "components": {"BoxCollider": {}, "ColliderButton": {}}})");
    Show(R"({"prefab": "ui/kit/panel"})");
    CountRaises(Get<ColliderButton>("Box").OnClick);
    EXPECT_FALSE(TapAnswered("Box"));
    Named("Panel").SetActive(false);
    EXPECT_TRUE(TapAnswered("Box"));
}

}  // namespace scrap
