/*
 * Checks where rects, layouts and canvases end up on the screen and what they draw. Positions are
 * read back after a frame where layout needs one; drawing is measured by raising a draw event into
 * an empty list and looking at its vertices. The expected numbers rest on a screen of 540 by 960
 * pixels, one to a canvas unit, with y counted upwards.
 */
#include <fmt/core.h>

#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace scrap {

class LayoutTest : public UiTest {
protected:
    // Raises the screen's draw event into a fresh list. The tests reckon with four vertices for a
    // character or an image, so another way of building these changes their numbers.
    static size_t DrawnVertices() {
        DrawList list;
        DrawEvents::OnDrawScreen()(list);
        return list.Vertices().size();
    }
};

TEST_F(LayoutTest, AnchorsFollowTheWindowAndKeepAnObjectsOwnMoves) {
    Show(R"({"name": "Corner", "components": {"Rect": {"anchor": "TopRight", "offset": [-10, -10], "size": [100, 40]}}},
            {"name": "Strip", "components": {"Rect": {"anchor": "Bottom", "size": [0, 50], "margin": [20, 0, 0, 0]}}})");
    // From the corner at (540, 960): 10 and half of 100 to the left gives 480, 10 and half of 40
    // down gives 930. The strip's width of 0 stands for the full width less its margin, 540 - 20.
    EXPECT_THAT(CenterOf("Corner"), IsAt(480, 930));
    EXPECT_THAT(Get<Rect>("Strip").Size(), IsAt(520, 50));

    Named("Corner").SetLocalPosition(Named("Corner").LocalPosition() - Axis::up * 100.0f);
    Screen::SetSize({3000, 1920});
    Step();
    // Twice the height makes a unit 2 pixels and the canvas 1500 by 960 units. The corner is at
    // 1440 across and, with its own move, at 930 - 100 up, which doubles to (2880, 1660). The
    // strip runs from 20 to 1500, so its centre is 760 units or 1520 pixels.
    EXPECT_THAT(CenterOf("Corner"), IsAt(2880, 1660));
    EXPECT_THAT(CenterOf("Strip"), IsAt(1520, 50));

    Get<Rect>("Corner").PlaceAtScreenPoint({600, 400});
    // The placed point belongs to the pivot, even one set afterwards. With the top left at (600,
    // 400) and 200 by 80 pixels in size, the centre is (700, 360).
    Get<Rect>("Corner").SetPivot({0, 1});
    Step();
    EXPECT_THAT(CenterOf("Corner"), IsAt(700, 360));
}

TEST_F(LayoutTest, ColumnNoticesOrderActivityScaleAndRemoval) {
    Show(R"({"name": "List",
             "components": {"Rect": {"anchor": "Top", "size": [100, 0], "fit": "Height"},
                            "Layout": {"spacing": 10, "padding": 5, "useChildScale": true}},
             "children": [{"name": "A", "components": {"Rect": {"size": [0, 20]}}},
                          {"name": "B", "components": {"Rect": {"size": [0, 40]}}},
                          {"name": "C", "components": {"Rect": {"size": [0, 60]}}}]})");
    // Padding, rows and gaps add up: 5 + 20 + 10 + 40 + 10 + 60 + 5 = 150. Rows are stretched to
    // the width inside the padding, 100 - 10.
    EXPECT_THAT(Get<Rect>("List").Size(), IsAt(100, 150));
    EXPECT_THAT(Get<Rect>("B").Size(), IsAt(90, 40));

    Named("C").SetSiblingIndex(0);
    Named("A").SetActive(false);
    Step();
    // C is first now and A takes no room. Down from 960, 5 of padding, 60 of C and 10 of spacing
    // put B's upper edge at 885, its centre at 865.
    EXPECT_THAT(CenterOf("B"), IsAt(270, 865));

    Named("C").SetLocalScale(0.5f);
    Get<Layout>("List").Rebuild();
    EXPECT_THAT(CenterOf("B"), IsAt(270, 900));

    Named("C").Destroy();
    Step();
    EXPECT_THAT(Get<Rect>("List").Size(), IsAt(100, 50));
}

TEST_F(LayoutTest, BubbleGrowsWithItsTextAndWrapsAtItsLimit) {
    Show(R"({"prefab": "ui/kit/bubble", "children": [{"prefab": "ui/kit/caption", "args": {"text": "Hello"}}]})");
    const Vector2 small = Get<Rect>("Bubble").Size();
    const Vector3 foot = Named("Bubble").Position();

    Get<Text>("Caption").SetText("A line that is far too long for one row of a bubble");
    Step();
    const Vector2 large = Get<Rect>("Bubble").Size();
    EXPECT_GT(large.x, small.x);
    EXPECT_LE(large.x, 260);
    EXPECT_GT(large.y, small.y + 20);
    EXPECT_EQ(Named("Bubble").Position(), foot);
}

TEST_F(LayoutTest, TagsAreNoCharactersUnlessTheyMakeNoSense) {
    Show(R"({"name": "Text", "components": {"Text": {"icons": ["star"]}}})");
    Text& text = Get<Text>("Text");
    // A valid tag counts for nothing, except that a line break and a sprite are one character
    // each; a sprite number beyond the single icon gives 0. An unknown colour, or a closing tag
    // with nothing open, stays as text and counts in full. é is one character despite its two
    // bytes.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"<color=gold>ab</color>", 2},
                                                 {"<size=150%>é</size><br>", 2},
                                                 {"<sprite=0><sprite=heart>", 2},
                                                 {"<sprite=7>", 0},
                                                 {"1 < 2 > 0", 9},
                                                 {"<color=nope>", 12},
                                                 {"</color>", 8}};
    for (const auto& [source, count] : cases) {
        text.SetText(source);
        EXPECT_EQ(text.CharacterCount(), count) << source;
    }
}

TEST_F(LayoutTest, TypingRevealsCharactersAndTheirTweensSurviveAShorterText) {
    Show(R"({"name": "Text", "components": {"Text": {"outline": 0}}})");
    Text& text = Get<Text>("Text");
    text.TweenTyping("<color=red>abcd</color>", 1).SetEase(Ease::Linear);
    text.TweenCharacterOffset(3, {0, 20}, 0.25f);
    Play(0.5f);
    // Half of a linear second shows two of the four characters. Character 3 is still hidden, but
    // its offset has already run to its end.
    EXPECT_EQ(DrawnVertices(), 2 * 4u);
    EXPECT_THAT(text.CharacterOffset(3), IsAt(0, 20));

    text.TweenCharacterAlpha(3, 0, 1);
    // The typing and the fade of character 3 are both unfinished when the text shrinks to one
    // character. They have to cope with that, and x must still be drawn.
    text.SetText("x");
    Play(1);
    EXPECT_EQ(DrawnVertices(), 4u);
}

TEST_F(LayoutTest, FadedGroupDrawsOnlyWhatIgnoresIt) {
    Show(R"({"name": "Outer", "components": {"CanvasGroup": {"alpha": 0}, "Image": {}}, "children": [
                {"name": "Inner", "components": {"CanvasGroup": {"ignoreParents": true}, "Image": {"sprite": "star"}}}]})");
    EXPECT_EQ(DrawnVertices(), 4u);
    // Without its own group the inner image falls under the outer alpha of 0.
    Get<CanvasGroup>("Inner").SetEnabled(false);
    EXPECT_EQ(DrawnVertices(), 0u);
}

TEST_F(LayoutTest, PanelFollowsItsAnchorWithinTheScreenUntilThatIsGone) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    Object& anchor = Object::Create("Anchor");
    Show(R"({"name": "Panel", "components": {"Rect": {"anchor": "Top", "size": 100}}})");
    Get<Rect>("Panel").Follow(anchor);
    EXPECT_THAT(CenterOf("Panel"), IsAt(270, 480));

    anchor.SetPosition({50, 0, 0});
    Step();
    // The anchor is far off to the right, so the panel is held at the edge, 540 less half of 100.
    // It stays there once the anchor is gone.
    anchor.Destroy();
    Step(2);
    EXPECT_THAT(CenterOf("Panel"), IsAt(490, 480));
}

TEST_F(LayoutTest, WorldCanvasKeptInViewSlidesInAllThatItDraws) {
    // A bubble hangs on a small canvas, as speech does: it is what the bubble covers that comes back on screen.
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    Spawn(R"({"name": "Speech", "components": {"Canvas": {"space": "World", "unit": 0.02, "keepInView": true},
                                                "Rect": {"size": [10, 10]}},
              "children": [{"name": "Bubble", "components": {"Rect": {"size": [200, 60]}, "Image": {}}}]})");
    const Camera& camera = *Camera::Main();
    const auto drawnOnScreen = [&] {
        DrawList list;
        DrawContext context(camera, list);
        DrawEvents::OnDrawWorld()(context);
        // Starts inside out, so that a draw without a visible vertex leaves min above max. The
        // check for a bubble off the screen relies on this.
        Area area{Vector2(1e9f), Vector2(-1e9f)};
        for (const auto& vertex : list.Vertices()) {
            if (vertex.color.a <= 0) continue;
            const Vector2 point = Vector2(camera.WorldToScreenPoint(vertex.position));
            area = {glm::min(area.min, point), glm::max(area.max, point)};
        }
        return area;
    };
    Step();
    const float width = drawnOnScreen().Size().x;
    for (const float x : {-1.0f, 1.0f}) {
        // Its place just inside the edge, so that half of it would be cut off.
        const float edge = camera.ScreenToWorldPoint({x < 0 ? 0.0f : 540.0f, 480, 10}).x;
        Named("Speech").SetPosition({edge - x * 0.2f, 0, 0});
        Step();
        const Area drawn = drawnOnScreen();
        EXPECT_GE(drawn.min.x, 0) << x;
        EXPECT_LE(drawn.max.x, 540) << x;
        // The width is compared too, so that a bubble cut off or squeezed at the edge does not
        // pass.
        EXPECT_NEAR(drawn.Size().x, width, 1) << x;

        // Its place off the screen: it goes with it at once, rather than stand on the edge for nobody.
        Named("Speech").SetPosition({edge + x * 0.2f, 0, 0});
        Step();
        EXPECT_TRUE(drawnOnScreen().min.x > drawnOnScreen().max.x) << x;
        Named("Speech").SetPosition({edge - x * 0.2f, 0, 0});
        Play(1);
    }
}

TEST_F(LayoutTest, LabelsThatGiveWayNeverCrossEachOtherAsTheyMove) {
    // Two counters at one place: the farther rises over the nearer. Then the nearer rises into that spot, as a counter
    // does while it hides, and the farther goes back to its place under it.
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    const auto label = [&](const char* name, float z) {
        Spawn(fmt::format(R"({{"name": "{}", "position": [0, 0, {}],
                               "components": {{"Canvas": {{"space": "World", "giveWay": "Rise"}},
                                               "Rect": {{"size": [100, 40]}}, "Image": {{}}}}}})",
                          name, z));
    };
    label("Far", 1);
    label("Near", 0);
    const Camera& camera = *Camera::Main();
    const auto drawn = [&](const char* name) {
        const std::vector<DrawnPiece> pieces = Get<Canvas>(name).DrawnPieces(&camera);
        return pieces.empty() || pieces[0].alpha <= 0 ? std::optional<Area>() : pieces[0].area;
    };
    Step(2);
    const Area near = drawn("Near").value();
    const Area far = drawn("Far").value();
    ASSERT_FALSE(far.Overlaps(near));
    const float lift = far.min.y - near.min.y;
    ASSERT_GT(lift, near.Size().y);

    const auto apart = [&](const std::string& when) {
        // Looks at each frame and not only the last, as a crossing could come midway. A failed
        // ASSERT leaves just this lambda; the test goes on.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            const std::optional<Area> nearNow = drawn("Near");
            const std::optional<Area> farNow = drawn("Far");
            ASSERT_TRUE(nearNow && farNow) << when << frame;
            EXPECT_FALSE(farNow->Overlaps(*nearNow)) << when << frame;
        }
    };
    // The one that gave way comes nearer than the other while the two still meet: they do not trade places.
    Named("Far").SetPosition({0, 0, -0.5f});
    apart("passing ");
    Named("Far").SetPosition({0, 0, 1});
    apart("passing back ");

    // Takes the near label to be 0.8 m high. Were it 80 pixels, a pixel would be 0.01 m, and a
    // lift of 90 pixels would move it 0.9 m up, to where the far one stood.
    const float metresPerPixel = 0.8f / near.Size().y;
    Named("Near").SetPosition({0, lift * metresPerPixel, 0});
    apart("cleared ");
    // Back under it, not over it.
    EXPECT_LT(drawn("Far")->max.y, drawn("Near")->min.y);
}

}  // namespace scrap
