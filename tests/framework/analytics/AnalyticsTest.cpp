/*
 * Checks which calls the analytics controller passes to the services, with their exact JSON, and
 * what it remembers over a restart. The fixture starts the services scene, a test calls the
 * controller, and Sent returns the calls recorded since the latest launch.
 */
#include "framework/analytics/AnalyticsController.h"
#include "regions/RegionTypes.h"
#include "support/GameTest.h"
#include "world/TileKey.h"

namespace scrap {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public GameTest {
protected:
    AnalyticsTest() {
        options.scene = "scenes/services";
        Start();
    }

    static AnalyticsController& Analytics() { return Find<AnalyticsController>(); }

    /// Without the two calls of the launch.
    static std::vector<std::string> Sent() {
        // At least two calls must have been recorded, or the start of the range would lie past its
        // end.
        const auto calls = ServiceCalls();
        return {calls.begin() + 2, calls.end()};
    }
};

TEST_F(AnalyticsTest, OpenedTilesChainAcrossRestarts) {
    Analytics().SendOpenTile(TileKey::Loc_1_1);
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            R"~({"call":"levelStart","tag":"Open tile(Level start)","number":0,"score":-1,"extra":"Loc_1_1"})~"));
    // The Store now holds the number for the next tile and the type of the last one. From these
    // the next run first closes Loc_1_1 as number 0 and then starts Loc_1_2 as number 1.
    RunScript(R"(restart 0
                 expect store "Open tile number" 1
                 expect store "Open tile type" 100)");
    // Drops the lines of the earlier run, so that only those of the second tile are compared.
    logLines.clear();
    Analytics().SendOpenTile(TileKey::Loc_1_2);
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            R"~({"call":"levelComplete","tag":"Open tile(Level end)","number":0,"score":-1,"extra":"Loc_1_1"})~",
            R"~({"call":"levelStart","tag":"Open tile(Level start)","number":1,"score":-1,"extra":"Loc_1_2"})~"));
    EXPECT_THAT(logLines,
                ElementsAre("<color=#FF0000>Open tile(Level end): \tTile key: Loc_1_1\tTile number: 0</color>",
                            "<color=#FF0000>Open tile(Level start): \tTile key: Loc_1_2\tTile number: 1</color>"));
}

TEST_F(AnalyticsTest, ALocationStartsOnceAndCompletesWhileItIsTheLatest) {
    // The second 0 is a repeat and 2 lies below the latest location, 3, so only 0 and 3 are sent.
    for (const int location : {0, 0, 3, 2}) Analytics().SendLocationStart(location);
    EXPECT_THAT(Sent(), ElementsAre(R"({"call":"event","name":"Location start","parameters":[0]})",
                                    R"({"call":"event","name":"Location start","parameters":[3]})"));
    Restart();
    // The latest location, 3, has outlived the restart. Both calls for 3 are sent, as completion
    // is not limited to once; 2 and 4 are not the latest and send nothing.
    for (const int location : {3, 2, 4, 3}) Analytics().SendLocationComplete(location);
    const char* complete = R"({"call":"event","name":"Location complete","parameters":[3,-1]})";
    EXPECT_THAT(Sent(), ElementsAre(complete, complete));
}

TEST_F(AnalyticsTest, NumbersAndNamesGoOutInTheirOwnKind) {
    // The player level goes out as the text "4" but the quality as the number 2. Enum values are
    // sent as names.
    Analytics().PlayerLevelUp(4, "Scavenger");
    Analytics().OnQualityChange(2);
    Analytics().RegionZuvoHired(RegionType::Region_Beach, static_cast<HireZuvoType>(52));
    Analytics().OnRewardedOfferShow("place", "");
    EXPECT_THAT(
        Sent(),
        ElementsAre(R"({"call":"event","name":"Player level up","parameters":["4","Scavenger"]})",
                    R"({"call":"event","name":"Quality change","parameters":[2]})",
                    R"({"call":"event","name":"Region zuvo hired","parameters":["Region_Beach","HireZuvo_52"]})",
                    R"({"call":"rewardedOffer","place":"place","extra":""})"));
}

}  // namespace
}  // namespace scrap
