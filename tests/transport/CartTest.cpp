/*
 * Checks that gaining a level while pushing the cart ends the ride and frees both the player and
 * the camera.
 */
#include "player/level/PlayerLevelController.h"
#include "support/PlayerTest.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

using CartTest = PlayerTest;

TEST_F(CartTest, ALevelUpThrowsThePusherOff) {
    options.records["PlayerXP"] = R"({"playerXP": 11})";
    RunScript("swap locations/slum yards/harbour \n goto Barrow/Zone \n wait 0.5 \n tap CartPrompt/Mount \n wait 1");
    ASSERT_EQ(Get("Barrow", "CartController.isMounted").Dump(), "true");

    // The save starts at 11 XP, so these 5 make 16, enough for the level-up.
    Player().playerLevelController->AddXP(5);
    Step();
    EXPECT_EQ(Get("Barrow", "CartController.isMounted").Dump(), "false");
    // A path without a slash means that he is no longer a child of the cart.
    EXPECT_EQ(Player().GetObject().Path(), "Player");
    EXPECT_TRUE(Find<CameraController>().IsCanChangeStates);
    RunScript("wait 1 \n expect get Barrow/Zone Object.scale.x 1 \n expect get CartPrompt CanvasGroup.alpha 0");
}

}  // namespace
}  // namespace scrap
