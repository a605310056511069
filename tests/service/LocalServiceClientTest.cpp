#include "service/LocalServiceClient.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace scrap {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalServiceTest : public GameTest {
protected:
    LocalServiceTest() {
        // Must come before the start, so that the run writes into the temporary folder.
        options.saveFolder = folder.path;
        StartWith("[]");
    }
    // Members are destroyed after this body, so the run ends while its folder still exists.
    ~LocalServiceTest() override { Quit(); }

    TemporaryFolder folder;
};

TEST_F(LocalServiceTest, ARewardedAdClosesExactlyOnceHoweverItGoes) {
    const struct {
        const char* script;
        AdSupply supply;
        bool earned;
    } cases[] = {
        {"wait 2.9 \n expect exists RewardedAd true", AdSupply::Available, true},
        {"wait 1 \n tap RewardedAd/Close", AdSupply::Available, false},
        {"expect exists RewardedAd true", AdSupply::Unearned, false},
        {"expect exists RewardedAd false", AdSupply::Failing, false},
        {"expect exists RewardedAd false", AdSupply::Unavailable, false},
    };
    for (const auto& [script, supply, earned] : cases) {
        SCOPED_TRACE(NameOf(supply) + ": " + script);
        LocalService().settings.rewarded = supply;
        // Only Unavailable is known beforehand; a failing or unearned ad still counts as
        // available.
        EXPECT_EQ(Service().IsRewardedAvailable("place"), supply != AdSupply::Unavailable);
        std::vector<bool> closes;
        Service().ShowRewarded("place", [&](bool result) { closes.push_back(result); });
        // A scene change while the ad is up must neither drop the answer nor give a second one.
        Scenes::Load("scenes/test");
        RunScript(script);
        // Waits past the ad's own end, so a late second close would be caught too.
        RunScript("wait 4 \n expect exists RewardedAd false");
        EXPECT_THAT(closes, ElementsAre(earned));
    }
}

TEST_F(LocalServiceTest, InterstitialsAreOffUntilSetAndKeepTheirCooldown) {
    int closes = 0;
    const auto show = [&](int cooldown) { return Service().ShowInterstitial("place", cooldown, [&] { ++closes; }); };
    EXPECT_FALSE(show(0));
    // A refused ad still calls back, so whoever waits for the close can go on.
    EXPECT_EQ(closes, 1);

    RunScript(R"(remote service {"interstitials": "Available", "banner": true}
                 expect exists BannerAd true)");
    EXPECT_TRUE(show(0));
    EXPECT_FALSE(show(0)) << "one is showing already";
    // The refused second request closes at once, while the first ad is still up and adds its own
    // close after 4 s.
    EXPECT_EQ(closes, 2);
    Play(4);
    EXPECT_EQ(closes, 3);
    EXPECT_TRUE(Service().IsInterstitialAvailable("place", 0));
    // The last ad is too recent for a cooldown of 10, while 0 asks for no pause.
    EXPECT_FALSE(Service().IsInterstitialAvailable("place", 10));
}

TEST_F(LocalServiceTest, TheRatePopupIsRememberedAcrossRuns) {
    EXPECT_FALSE(Service().WasRatePopupShown());
    Service().ShowRatePopup(0);
    RunScript("wait 0.5 \n tap RatePopup/Star4 \n expect exists RatePopup false \n restart 0");
    EXPECT_TRUE(Service().WasRatePopupShown());
    EXPECT_THAT(folder.Read("service.jsonl"),
                HasSubstr("{\"call\":\"showRatePopup\",\"rating\":0}\n{\"call\":\"rated\",\"stars\":4}\n"));
}

TEST_F(LocalServiceTest, TheCallFileIsRotated) {
    const std::string third(CallLog::maxFileSize / 3, 'x');
    // Each line is a third of the limit plus its JSON, so a file holds two of them, and seven
    // calls rotate it more than once.
    for (int i = 0; i < 7; ++i) Service().TrackEvent("big", {third});
    for (const char* file : {"service.jsonl", "service.jsonl.1"}) {
        EXPECT_LE(std::filesystem::file_size(folder.path / file), CallLog::maxFileSize);
    }
}

}  // namespace
}  // namespace scrap
