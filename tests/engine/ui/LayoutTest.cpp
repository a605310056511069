#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace scrap {

class LayoutTest : public UiTest {
protected:
    static size_t DrawnVertices() {
        DrawList list;
        DrawEvents::OnDrawScreen()(list);
        return list.Vertices().size();
    }
};

TEST_F(LayoutTest, AnchorsFollowTheWindowAndKeepAnObjectsOwnMoves) {
    Show(R"({"name": "Corner", "components": {"Rect": {"anchor": "TopRight", "offset": [-10, -10], "size": [100, 40]}}},
            {"name": "Strip", "components": {"Rect": {"anchor": "Bottom", "size": [0, 50], "margin": [20, 0, 0, 0]}}})");
    EXPECT_THAT(CenterOf("Corner"), IsAt(480, 930));
    EXPECT_THAT(Get<Rect>("Strip").Size(), IsAt(520, 50));

    Named("Corner").SetLocalPosition(Named("Corner").LocalPosition() - Axis::up * 100.0f);
    Screen::SetSize({3000, 1920});
    Step();
    EXPECT_THAT(CenterOf("Corner"), IsAt(2880, 1660));
    EXPECT_THAT(CenterOf("Strip"), IsAt(1520, 50));

    Get<Rect>("Corner").PlaceAtScreenPoint({600, 400});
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
    EXPECT_THAT(Get<Rect>("List").Size(), IsAt(100, 150));
    EXPECT_THAT(Get<Rect>("B").Size(), IsAt(90, 40));

    Named("C").SetSiblingIndex(0);
    Named("A").SetActive(false);
    Step();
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
    EXPECT_EQ(DrawnVertices(), 2 * 4u);
    EXPECT_THAT(text.CharacterOffset(3), IsAt(0, 20));

    text.TweenCharacterAlpha(3, 0, 1);
    text.SetText("x");
    Play(1);
    EXPECT_EQ(DrawnVertices(), 4u);
}

TEST_F(LayoutTest, FadedGroupDrawsOnlyWhatIgnoresIt) {
    Show(R"({"name": "Outer", "components": {"CanvasGroup": {"alpha": 0}, "Image": {}}, "children": [
                {"name": "Inner", "components": {"CanvasGroup": {"ignoreParents": true}, "Image": {"sprite": "star"}}}]})");
    EXPECT_EQ(DrawnVertices(), 4u);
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
        EXPECT_NEAR(drawn.Size().x, width, 1) << x;

        // Its place off the screen: it goes with it at once, rather than stand on the edge for nobody.
        Named("Speech").SetPosition({edge + x * 0.2f, 0, 0});
        Step();
        EXPECT_TRUE(drawnOnScreen().min.x > drawnOnScreen().max.x) << x;
        Named("Speech").SetPosition({edge - x * 0.2f, 0, 0});
        Play(1);
    }
}

}  // namespace scrap
