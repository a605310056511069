/*
 * Checks that blockers keep what has been paid into them, that odd cost data is handled, and that
 * a reload gives back what a device or a payment had taken, such as the camera or the player's
 * control. Tests choose a yard, start the game on it and bring the player to a zone by script. The
 * helpers look objects up at each call, so they can be used again after a reload or a restart.
 * Payments are judged by what is held and what is delivered together.
 */
#include <csignal>

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "playtest/Staging.h"
#include "support/PlayerTest.h"
#include "support/TemporaryFolder.h"
#include "world/blockers/BlockerBase.h"
#include "world/blockers/BlockerOpenCostData.h"
#include "world/bridges/BridgeUpgradeData.h"
#include "world/camera/CameraController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

using enum ResourceType;

class BlockersAndDevices : public PlayerTest {
protected:
    void StartIn(const std::string& yardName) {
        // The swaps come before the start, so that the first load already finds the chosen yard.
        RunScript("swap locations/slum yards/" + yardName + "\n swap locations/dump yards/annex");
        Start();
    }

    static SceneController& Loader() { return Singleton::GetSingleton<SceneController>(); }
    static CameraStates CameraState() { return Singleton::GetSingleton<CameraController>().CurState(); }
    static BlockerBase& Blocker() { return Find<BlockerBase>("Blocker_Loc_1_2"); }
    static int BottlesHeld() { return Player().inventoryDataHolder->GetResource(GlassBottles); }
    static int BottlesPaid() { return Blocker().Delivered().GetOr(GlassBottles); }

    void Reload() {
        Loader().ReloadLocation();
        Step();
        Staging::Settle(*this);
    }
};

// Runs the interruptions one after another on the same progress, so each visit must add to what
// the earlier ones paid. Whatever the moment of the cut, the bottles held and paid make up the 50
// given: with 12 delivered, 38 must be left.
TEST_F(BlockersAndDevices, AnInterruptedPaymentLosesNothingAndGoesOnAtTheNextVisit) {
    StartIn("blockers");
    RunScript("give GlassBottles 50");
    const std::function<void()> interruptions[] = {
        [&] { Reload(); },
        [&] { Restart(); },
        [&] {
            Player().Death();
            PlayUntil([] { return !Player().IsDying(); });
        },
    };
    for (const auto& interrupt : interruptions) {
        const int paidBefore = BottlesPaid();
        RunScript("teleport Blocker_Loc_1_2/Zone \n wait 0.2");
        // Makes sure that the interruption falls after some bottles have moved; otherwise the sum
        // below would prove nothing.
        EXPECT_GT(BottlesPaid(), paidBefore);
        interrupt();
        Play(2);
        EXPECT_EQ(BottlesHeld() + BottlesPaid(), 50);
        EXPECT_EQ(CameraState(), CameraStates::PlayerFollow);
    }
    // Only bottles have been given until now, so the cans complete the cost in this last visit.
    RunScript("give AluminiumCan 6 \n teleport Blocker_Loc_1_2/Zone \n wait 5");
    EXPECT_TRUE(Blocker().IsOpen());
}

TEST_F(BlockersAndDevices, AReloadJustAfterTheLastPaymentGivesTheCameraBack) {
    StartIn("blockers");
    RunScript("give GlassBottles 50 \n give AluminiumCan 6 \n teleport Blocker_Loc_1_2/Zone");
    PlayUntil([] { return Blocker().IsOpen(); });
    // The reload has to come while the camera is away from the player, or the last check would
    // hold without it.
    ASSERT_EQ(CameraState(), CameraStates::LookToNewArea);
    Reload();
    Play(2);
    EXPECT_EQ(CameraState(), CameraStates::PlayerFollow);
}

// The payment runs in a child process that shares the save folder with this one. SIGKILL cannot be
// caught, so no destructor or orderly quit gets to save anything there, and none removes the
// folder. What the second start finds was written during the payment itself.
TEST_F(BlockersAndDevices, BeingKilledInThePaymentLosesNothing) {
    const TemporaryFolder save;
    options.saveFolder = save.path;
    const auto payUntilKilled = [&] {
        StartIn("blockers");
        RunScript("give GlassBottles 50 \n teleport Blocker_Loc_1_2/Zone \n wait 0.7");
        std::raise(SIGKILL);
    };
    ASSERT_EXIT(payUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    StartIn("blockers");
    EXPECT_GT(BottlesPaid(), 0);
    EXPECT_EQ(BottlesHeld() + BottlesPaid(), 50);
}

TEST_F(BlockersAndDevices, APaymentInTheFirstFrameAddsToTheStoredAmount) {
    StartInYard();
    // Stored before the blocker exists, under its id "Early" and a suffix. One bottle on top of
    // these 4 must give 5; a blocker that paid before reading its store would end with 1.
    Store::SetString("Early_BlockerObject", R"({"addedResource": [{"resource": 10, "count": 4}]})");
    RunScript("give GlassBottles 1");
    Spawn(R"({"prefab": "prefabs/blockers/empty", "args": {"id": "Early", "key": 1}})")
        .SetPosition(yard + Axis::forward * 2.0f);
    Play(0.5f);
    RunScript("expect store Early_BlockerObject .addedResource [{\"resource\": 10, \"count\": 5}]");
}

TEST_F(BlockersAndDevices, RemoteCostsThatMakeNoSenseGiveTheDefaultCost) {
    // The last text is well-formed and names this blocker's index, 101, so it is the resource type
    // 7 that makes it unusable.
    for (const char* text : {"", "{not json", R"({"openData": [{"index": 101, "cost": {"savedData": [
                                                   {"resourceType": 7, "resourceCount": 1}]}}]})"}) {
        // Each text needs a start of its own, with the game stopped before the override changes.
        Quit();
        options.remoteOverrides["OpenBlockerCostData"] = text;
        StartIn("blockers");
        // The texts hold no entry for -1, so this asks for the default cost.
        EXPECT_EQ(Blocker().Cost(), Singleton::GetSingleton<BlockerOpenCostData>().GetOpenCost(-1)) << text;
    }
}

TEST_F(BlockersAndDevices, ANeedOfNothingDoesNotWaitForAType) {
    // The need is 2 of type 10, the glass bottles, and 0 of type 30. The script gives the bottles
    // alone, so a blocker that waited for a delivery of the other type would stay shut.
    options.remoteOverrides["OpenBlockerCostData"] = R"({"openData": [{"index": 101, "cost": {"savedData": [
        {"resourceType": 10, "resourceCount": 2}, {"resourceType": 30, "resourceCount": 0}]}}]})";
    StartIn("blockers");
    RunScript("give GlassBottles 2 \n teleport Blocker_Loc_1_2/Zone \n wait 2");
    EXPECT_TRUE(Blocker().IsOpen());
}

TEST_F(BlockersAndDevices, BridgeLevelsAreReadFromTheCostText) {
    // The row ",9,9" comes before any level and is dropped. Level 1 takes 5 of index 2, whose
    // "-Bottles" is ignored, and the row with an empty first cell adds 7 of index 3 to it, spaces
    // and all. Level 2 takes 1 of index 0, without the extra 4. Rows 3 and 4 leave no entry, yet
    // the levels read before the error stay.
    options.remoteOverrides["BridgeUpgradeCostData"] =
        "header\n,9,9\n1,2-Bottles,5\n\n, 3 ,7\n2,0,1,4\n3,2,1,2,1\n4,1,1";
    Start();
    BridgeUpgradeData bridge;
    EXPECT_THROW(bridge.ParceCSV(), DataError);
    ASSERT_EQ(bridge.upgradeData.size(), 2u);
    EXPECT_EQ(bridge.upgradeData[0].resources, (ResourceTable{{GlassBottles, 5}, {AluminiumCan, 7}}));
    EXPECT_EQ(bridge.upgradeData[1].resources, (ResourceTable{{Gold, 1}}));
}

TEST_F(BlockersAndDevices, ANegativeResourceIndexStopsTheCostText) {
    // Row 1 gives 5 gold and stays. Row 2 raises the error, so row 3 is not reached although it is
    // well-formed.
    options.remoteOverrides["BridgeUpgradeCostData"] = "header\n1,0,5\n2,-1,5\n3,1,1";
    Start();
    BridgeUpgradeData bridge;
    EXPECT_THROW(bridge.ParceCSV(), DataError);
    ASSERT_EQ(bridge.upgradeData.size(), 1u);
    EXPECT_EQ(bridge.upgradeData[0].resources, (ResourceTable{{Gold, 5}}));
}

// Takes three holds in turn and reloads in the middle of each: the lever's on the camera, the
// generator's open panel, and the player's control once the generator is in use.
TEST_F(BlockersAndDevices, AReloadFreesWhatADeviceWasHolding) {
    StartIn("devices");
    RunScript("teleport Shop/Lever/Zone");
    Reload();
    EXPECT_EQ(CameraState(), CameraStates::PlayerFollow);

    RunScript("teleport Shop/Generator/Zone \n wait 1");
    Reload();
    EXPECT_FALSE(Find<CanvasGroup>("UsePanel").IsInteractable());

    RunScript("teleport Shop/Generator/Zone \n wait 1 \n tap UsePanel/Use \n wait 1");
    // Shows that the generator really holds him, so that the control he has after the reload was
    // given back by it.
    ASSERT_FALSE(Player().HasControl());
    Reload();
    EXPECT_TRUE(Player().HasControl());
    for (const auto& area : Player().GetObject().GetComponentsInChildren<InteractableAreaHelper>()) {
        EXPECT_TRUE(area->isWork) << area->GetObject().Name();
    }
}

TEST_F(BlockersAndDevices, ALoadCancelsAFillingTriggerAndKeepsItsOwnScreen) {
    StartIn("devices");
    // Leaves the road's trigger partly filled when the load begins. If the filling lived on, the
    // stay at the spawn point would let it finish and change the location.
    RunScript("teleport Road/Zone \n wait 1.85");
    Loader().LoadLocation(LocationKey::Loc_1_Slum);
    PlayUntil([] { return !Loader().IsLoading(); });
    RunScript("teleport Loc_1_1/Spawn \n wait 0.7");
    EXPECT_EQ(Loader().curLocationKey, LocationKey::Loc_1_Slum);

    int hides = 0;
    Loader().OnLoadingScreenHide.Subscribe(&Player(), [&hides] { ++hides; });
    Loader().LoadLocation(LocationKey::Loc_2_Dump);
    Play(0.9f);
    // At 0.9 s the fade-in of 0.5 s is over and the fade-out, due at 1.5 s, has not begun. By 2.9
    // s the screen is gone, and a leftover from the earlier load would have shown as an early fade
    // or a second hide.
    EXPECT_EQ(Find<CanvasGroup>("LoadingScreen").Alpha(), 1);
    // The dump waits for the screen's fade-in of 0.5 s; then 1 s on it and 1 s of fading out.
    Play(2);
    EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace scrap
