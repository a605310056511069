/*
 * Plays the game once, restarts it as if a given time had gone by, and checks what the player is
 * offered for the time away. ComeBackAfter writes region records and a remote text into the
 * options before the first start, since both are read from there by the run. The tests then either
 * tap the popup and look at the player's inventory, or read the controller's total directly. A
 * minute away in the two owned regions is worth 3 gold with the shipped table.
 */
#include "economy/inventory/InventoryDataHolder.h"
#include "player/character/PlayerController.h"
#include "playtest/Staging.h"
#include "regions/income/OfflineIncomeData.h"
#include "support/GameTest.h"

namespace scrap {
namespace {

class OfflineIncome : public GameTest {
protected:
    /// The suburbs and the beach are the player's, China town is not.
    void ComeBackAfter(double seconds, const std::string& remote = "") {
        options.records["DataMigratedRegionDataController"] = "1";
        options.records["RegionData"] = R"({"regionDataList": [{"location": 2, "isPlayerRegion": true},
            {"location": 3, "isPlayerRegion": true}, {"location": 7, "isPlayerRegion": false}]})";
        options.remoteOverrides["OfflineIncomeData"] = remote;
        // The first run leaves something to come back to; the restart then moves the clock by
        // `seconds`, which may be negative.
        Start();
        Restart(seconds);
        Play(2.5f);
    }

    static bool IsOffered() { return FindObject("OfflineIncome/Popup").IsActive(); }
    static int Held(ResourceType type) { return Staging::Player().inventoryDataHolder->GetResource(type); }
};

// 630 s count as 10 whole minutes: 3 gold and 1 shell a minute make 30 and 10, and the half minute
// adds nothing.
TEST_F(OfflineIncome, CollectingPaysOnce) {
    ComeBackAfter(10 * 60 + 30);
    // The second tap on Collect would make it 60 gold if the popup could pay twice.
    RunScript("expect calls rewardedOffer .size 1 \n tap Collect \n tap Collect \n wait 6");
    EXPECT_EQ(Held(ResourceType::Gold), 30);
    EXPECT_EQ(Held(ResourceType::Shell), 10);
    EXPECT_EQ(Held(ResourceType::Glue), 0);
    RunScript("load Loc_1_Slum \n wait 3");
    EXPECT_FALSE(IsOffered());
    RunScript("restart 30 \n wait 3");
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Held(ResourceType::Gold), 30);
}

TEST_F(OfflineIncome, OnlyAnEarnedAdvertisementPaysTheMultiple) {
    ComeBackAfter(10 * 60);
    RunScript("ads rewarded Unavailable \n tap Multiply \n wait 1");
    EXPECT_TRUE(IsOffered());
    // Collect is tapped right behind Multiply: 60 is twice the plain 30, where paying both would
    // give 90.
    RunScript("ads rewarded Available \n tap Multiply \n tap Collect \n wait 12");
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Held(ResourceType::Gold), 60);

    // An advertisement that fails once begun closes the popup and pays nothing, not even the plain
    // 30, so the 60 from before stays.
    RunScript("restart 600 \n wait 2.5 \n ads rewarded Failing \n tap Multiply \n wait 5");
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Held(ResourceType::Gold), 60);
}

TEST_F(OfflineIncome, TheTotalKeepsToItsCapsWhateverTheClockAndTheRemoteText) {
    const std::string gold = std::to_string(static_cast<int>(ResourceType::Gold));
    const auto rows = [&](const std::string& perMinute) {
        const std::string resources = R"("Resources": [{"ResourceType": )" + gold + R"(, "ValuePerMinute": )" +
                                      perMinute + R"(}, {"ResourceType": 31337, "ValuePerMinute": 1}])";
        // The opening brace is left to the caller, so that a case can put further fields before
        // the table.
        return R"("IncomeTable": [{"Location": 2, )" + resources + R"(}, {"Location": 3, )" + resources + "}]}";
    };
    struct Case {
        double away;
        std::string remote;
        std::string total;
    };
    // 36000 s are 600 minutes, but two regions at 1 a minute give 720, so only 360 minutes count.
    // At 5 a minute that would be 3600, which the amount cap cuts to 2000. A negative rate with a
    // negative time must not multiply into a gain, and unreadable text falls back to the shipped
    // table.
    const Case cases[] = {
        {36000, "{" + rows("1"), R"({"Gold":720})"},
        {36000, "{" + rows("5"), R"({"Gold":2000})"},
        {36000, R"({"MaxResourceAmountPerType": 2147483647, )" + rows("2000000000"), R"({"Gold":2147483647})"},
        {36000, "{" + rows("-5"), "{}"},
        {-36000, "{" + rows("-5"), "{}"},
        {-36000, "", "{}"},
        {55, "", "{}"},
        {36000, R"({"OfflineIncomeEnabled": false})", "{}"},
        {60, "{garbage", R"({"Gold":3,"Apple":1,"Pizza":1,"Shell":1,"Banana":1})"},
    };
    for (const Case& c : cases) {
        ComeBackAfter(c.away, c.remote);
        EXPECT_EQ(Get("OfflineIncome", "OfflineIncomeController.totalIncomeTable").Dump(), c.total) << c.remote;
        EXPECT_EQ(IsOffered(), c.total != "{}") << c.remote;
        // Each case needs a run of its own, because ComeBackAfter sets the options and starts
        // anew.
        Quit();
    }
}

TEST_F(OfflineIncome, TheAuthoringTextListsTheResourceNumbersAndChangesNothingAsARemoteText) {
    Start();
    // The text is taken from a run without a remote one, then fed back as the remote text; the
    // same JSON and the same total must come out.
    const std::string shipped = Singleton::GetSingleton<OfflineIncomeData>().GetJson();
    EXPECT_THAT(shipped, testing::StartsWith(R"({"Info":"0 = Gold;\n1 = Arrow;\n10 = GlassBottles;)"));
    Quit();

    ComeBackAfter(60, shipped);
    EXPECT_EQ(Singleton::GetSingleton<OfflineIncomeData>().GetJson(), shipped);
    EXPECT_EQ(Get("OfflineIncome", "OfflineIncomeController.totalIncomeTable").Dump(),
              R"({"Gold":3,"Apple":1,"Pizza":1,"Shell":1,"Banana":1})");
}

}  // namespace
}  // namespace scrap
