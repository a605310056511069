/*
 * Runs regions through their life: records migrated, defenders met, stock collected, attacks
 * fought and lost. The fixture swaps in a small suburbs and switches the map off before the game
 * starts, and StartWithRecord then starts it with one stored region. Most steps are scripts that
 * load a location and look at its objects, while the controllers found in the hub give the state
 * behind them. Options have no effect on a run already started, so they are set first.
 */
#include "economy/inventory/InventoryDataHolder.h"
#include "engine/serial/Content.h"
#include "engine/store/Store.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "playtest/Staging.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/region/RegionController.h"
#include "support/GameTest.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

/// The real game with a small suburbs of three defenders.
class Regions : public GameTest {
protected:
    Regions() {
        // Puts the small yard in place of the real suburbs, under the same name, so that loading
        // Loc_3_Suburbs brings it up.
        options.prepare = [] { Content::Put("locations/suburbs", Content::Load("yards/region").Dump()); };
        // With the map on, an attack would open it over the scene and take control from the
        // player.
        options.remoteOverrides["IsMapEnabled"] = 0;
    }

    // `fields` goes in as the last members of the region's JSON object, so it needs neither a
    // leading nor a trailing comma.
    void StartWithRecord(const std::string& fields) {
        options.records["DataMigratedRegionDataController"] = "1";
        options.records["RegionData"] =
            R"({"regionDataList": [{"location": 2, "uniqueId": "Region_Suburbs", )" + fields + "}]}";
        Start();
    }
};

TEST_F(Regions, OlderRecordsAreMigratedOnceAndAnUnreadableOneIsSkipped) {
    // No migrated mark is set here, unlike in StartWithRecord, so the older records, one for each
    // region, are picked up.
    options.records["Region_Suburbs"] = "garbage";
    options.records["Region_Beach"] = R"({"isPlayerCathRegionOnce": true, "isPlayerRegion": true,
        "killedRegionDefenceBosses": [10], "hiredRegionZuvo": [51], "isCatchedOnMap": true,
        "regionResource": {"savedData": []}})";
    Start();
    // Asks for the regions before the store is read, so that the migrated record is there to
    // compare.
    Find<RegionDataController>().GetAllRegions();
    const std::string migrated = Store::GetString("RegionData");
    EXPECT_EQ(migrated, R"({"regionDataList":[{"type":5,"location":3,"isPlayerRegion":true,)"
                        R"("resourceData":{"savedData":[]},"isCatchedOnMap":true,"killedRegionDefenceBosses":[10],)"
                        R"("hiredRegionZuvo":[51],"isPlayerCathRegionOnce":true,"uniqueId":"Region_Beach"}]})");

    // An older record that turns up after the migration is left alone: the count stays at the one
    // beach region.
    RunScript("put Region_China {} \n restart 1");
    EXPECT_EQ(Find<RegionDataController>().GetAllRegions().regionDataList.size(), 1u);
}

TEST_F(Regions, DefendersOfALostRegionComeBackAndUnknownOnesDoNotCount) {
    // The region was captured once but is not the player's now. Its recorded kill must not keep
    // First away, and 77, which belongs to no defender here, must not upset the count.
    StartWithRecord(R"("isPlayerCathRegionOnce": true, "killedRegionDefenceBosses": [0, 77])");
    RunScript(R"(load Loc_3_Suburbs
        expect get First Object.activeSelf true
        expect get First Object.position.z < 7
        expect get EnemyRegion CanvasGroup.alpha 0)");
}

TEST_F(Regions, AnEmptyStoredAmountDoesNotHoldUpTheCollection) {
    // Rope comes first with nothing in it; the collection has to pass over it and still reach the
    // apples and pizza.
    StartWithRecord(R"("isPlayerRegion": true, "killedRegionDefenceBosses": [0, 1, 2],
                       "resourceData": {"Rope": 0, "Apple": 3, "Pizza": 200})");
    RunScript(R"(load Loc_3_Suburbs
        teleport Region/Collect
        await 2 has Pizza > 0
        expect has Apple 3
        load Loc_1_Slum
        expect get StockPanel PlayerRegionResourceInfo.showed false)");
    const auto stock = Find<RegionDataController>().GetRegionData("Region_Suburbs").resourceData.GetResource();
    const int taken = Find<InventoryDataHolder>("Player").GetResource(ResourceType::Pizza);
    // The player leaves before the 200 pizzas are all taken. What was taken and what is left must
    // still add up to 200, so none is lost or paid twice on the way out.
    EXPECT_LT(taken, 200);
    EXPECT_EQ(taken + stock.GetOr(ResourceType::Pizza), 200);
}

TEST_F(Regions, AnEmptyStockShowsNoPanel) {
    StartWithRecord(R"("isPlayerRegion": true, "killedRegionDefenceBosses": [0, 1, 2], "resourceData": {"Rope": 0})");
    RunScript(R"(load Loc_3_Suburbs
        teleport Region/Collect
        wait 1.5
        expect get StockPanel PlayerRegionResourceInfo.showed false
        expect get StockPanel/Content Object.activeSelf false)");
}

TEST_F(Regions, BothSidesLineUpWhileThePlayerWatches) {
    StartWithRecord(R"("isPlayerRegion": true, "killedRegionDefenceBosses": [0, 1, 2], "hiredRegionZuvo": [9, 1])");
    // The attack is begun before the location loads, so that both sides are lined up as the player
    // arrives.
    Find<RegionAttackController>().AttackRegion();
    Find<SceneController>().LoadLocation(LocationKey::Loc_3_Suburbs);
    // The stick is pushed for 1.5 s while the camera is away, and the player must still stand at
    // the start; control returns once the camera follows again.
    RunScript(R"(await 3 get CameraRig CameraController.curState MoveTo
        expect get Raider Object.position near [1.5,0,-1]
        expect get Worker Object.position near [0.5,0,1]
        stick 1 0 1.5
        expect get Player Object.position near [0,0,-4]
        await 2 get CameraRig CameraController.curState PlayerFollow)");
    EXPECT_TRUE(Staging::Player().HasControl());
}

TEST_F(Regions, LeavingAFightLosesItButQuittingDoesNot) {
    StartWithRecord(R"("isPlayerRegion": true, "killedRegionDefenceBosses": [0, 1, 2])");
    auto& attacks = Find<RegionAttackController>();
    int losses = 0;
    Find<UIController>().OnAttackRegionLose.Subscribe(&attacks, [&] { ++losses; });
    ASSERT_TRUE(attacks.CheckIfAttackAvailable());
    attacks.AttackRegion();
    // A running attack rules out another one.
    EXPECT_FALSE(attacks.CheckIfAttackAvailable());

    RunScript(R"(load Loc_3_Suburbs
        wait 1
        load Loc_1_Slum
        expect exists Raider false
        expect get CameraRig CameraController.curState PlayerFollow)");
    EXPECT_EQ(losses, 1);

    // A second fight is cut short by a restart instead of a load, and the count must stay at the
    // one loss from before.
    attacks.AttackRegion();
    RunScript("load Loc_3_Suburbs \n restart 1");
    EXPECT_EQ(losses, 1);
}

}  // namespace
}  // namespace scrap
