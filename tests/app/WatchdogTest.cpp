/*
 * Puts the player into one odd state after another and checks which of them the watchdog reports.
 * A helper runs the game under a new watchdog and hands back the errors of that stretch.
 */
#include "economy/inventory/InventoryDataHolder.h"
#include "engine/core/Errors.h"
#include "player/character/PlayerController.h"
#include "playtest/Staging.h"
#include "playtest/monkey/Watchdog.h"
#include "support/GameTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MonkeysWatchdog : public GameTest {
protected:
    std::vector<std::string> ReportsOfSixteenSeconds() {
        Watchdog watchdog;
        // 960 steps make sixteen seconds at 60 a second. Watch runs after each step, so it sees
        // the finished frame.
        for (int frame = 0; frame < 16 * 60; ++frame) {
            Step();
            watchdog.Watch();
        }
        return Errors::Take();
    }
};

TEST_F(MonkeysWatchdog, ReportsAHelplessPlayerButNotAWaitingPanel) {
    RunScript("wait 1 \n tap Settings/Open \n wait 1");
    // Without this the empty list below would prove nothing: the player has to lack control while
    // the panel is open.
    ASSERT_FALSE(Staging::Player().HasControl());
    EXPECT_THAT(ReportsOfSixteenSeconds(), IsEmpty());

    RunScript("tap Settings/Close \n wait 1");
    Staging::Player().PlayerAIControll(false);
    EXPECT_THAT(ReportsOfSixteenSeconds(), ElementsAre(HasSubstr("without control")));

    // The previous state is undone first, since the exact match below allows for a single report.
    Staging::Player().PlayerAIControll(true);
    Staging::Player().PlayerVisualControll(false);
    EXPECT_THAT(ReportsOfSixteenSeconds(), ElementsAre(HasSubstr("invisible")));

    RunScript("give Gold 1");
    Staging::Player().PlayerVisualControll(true);
    // 1 given and 3 taken off leaves the -2 that the report has to name.
    Staging::Player().inventoryDataHolder->AddResource(ResourceType::Gold, -3);
    EXPECT_THAT(ReportsOfSixteenSeconds(), testing::Contains(HasSubstr("holds -2 Gold")));
}

}  // namespace
}  // namespace scrap
