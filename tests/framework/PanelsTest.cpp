/*
 * Plays the show and hide calls of the UI controller against a small scene and checks which state
 * is left once the fades have run. The fixture spawns the controller with three canvas groups and
 * steps once before a test calls through UIController::Instance. StateOf then reads alpha and
 * input together, because a group can be invisible and still take presses.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/hub/UIController.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;

class PanelsTest : public EngineTest {
protected:
    PanelsTest() {
        Spawn(R"({"components": {"Singleton": {"initializationQueue": [".:UIController"]}, "Canvas": {},
                                 "UIController": {"uiMainContent": "Main", "uiMapContent": "Map"}}, "children": [
            {"name": "Main", "components": {"CanvasGroup": {}}},
            {"name": "Map", "components": {"CanvasGroup": {"hidden": true}}},
            {"name": "Use", "components": {"CanvasGroup": {"hidden": true}, "Button": {},
                                           "ActivateItemsUI": {"useButton": "."}}}]})");
        Step();
    }

    /// Alpha and input.
    static std::pair<float, bool> StateOf(std::string_view name) {
        const auto& group = Scenes::FindObject(name)->RequireComponent<CanvasGroup>();
        return {group.Alpha(), group.IsInteractable()};
    }
};

TEST_F(PanelsTest, ClosingTheMapDuringItsFadesLeavesTheMainLayerShown) {
    UIController::Instance->ShowMapUIPrepare();
    UIController::Instance->ShowMapUI();
    Play(0.5f);
    // The map is closed half a second after it opened, and the following second gives the
    // remaining fades time to end.
    UIController::Instance->HideMapUI();
    Play(1);
    EXPECT_THAT((std::vector{StateOf("Main"), StateOf("Map")}), ElementsAre(std::pair(1, true), std::pair(0, false)));
}

TEST_F(PanelsTest, RunningThroughTheZoneLeavesNoUnseenLiveButton) {
    UIController::Instance->InvokeOnShowActivateUI(nullptr, {});
    // Only 0.2 s lie between showing and hiding, so the two calls overlap.
    Play(0.2f);
    UIController::Instance->InvokeOnHideActivateUI();
    Play(1);
    EXPECT_EQ(StateOf("Use"), std::pair(0.0f, false));
}

}  // namespace
}  // namespace scrap
