/*
 * Checks in which order ad events, ticket use and the caller's callbacks come for each state of
 * the ad supply, then the no-connection note, the placement keys and remote settings. Begin starts
 * the game and subscribes to the events, so a test sets its options before calling it. Events and
 * callbacks append words to one list, and TakeHeard empties that list, so each expectation covers
 * only what came since the one before.
 */
#include "economy/catalogue/ResourceType.h"
#include "engine/core/Errors.h"
#include "framework/ads/ADSController.h"
#include "framework/ads/NoInternetUIPrefab.h"
#include "framework/ads/OzrikApp.h"
#include "framework/console/QAConsole.h"
#include "framework/hub/UIController.h"
#include "support/GameTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes the gateway's events and the callbacks in the order in which they come.
class AdsTest : public GameTest, public Tracked {
protected:
    void Begin() {
        Start();
        // Rewarded ads and interstitials use the same words for start and end, so the list alone
        // does not tell them apart.
        const auto note = [this](auto& event, const char* name) {
            event.Subscribe(this, [this, name] { heard.push_back(name); });
        };
        note(ADSController::OnInterstitialStart(), "start");
        note(ADSController::OnInterstitialEnd(), "end");
        note(ADSController::OnRewardedStart(), "start");
        note(ADSController::OnRewardedEnd(), "end");
        note(ADSController::OnRvTicketUsed(), "ticket");
    }

    // Set in the constructor, so that a test can still choose another scene before Begin.
    AdsTest() { options.scene = "scenes/services"; }

    // The return value tells whether the request was accepted; whether it earned the reward comes
    // separately, through the callback, as "paid" or "unpaid".
    bool AskReward() {
        return ADSController::TryShowRewarded(
            "place", {this, [this](bool earned) { heard.push_back(earned ? "paid" : "unpaid"); }});
    }
    Action Closed() {
        return {this, [this] { heard.push_back("closed"); }};
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(AdsTest, TicketsAreSpentBeforeTheServiceIsAsked) {
    options.records["RewardTickets"] = R"({"currentValue":2})";
    Begin();
    // Two tickets pay at once, without an ad. The third request reaches the service and has only
    // started, so its "paid" comes after the wait.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(AskReward());
    EXPECT_THAT(TakeHeard(), ElementsAre("ticket", "paid", "ticket", "paid", "start"));
    RunScript("wait 3.2 \n expect store RewardTickets .currentValue 0 \n expect calls showRewarded .size 1");
    EXPECT_THAT(TakeHeard(), ElementsAre("paid", "end"));

    // A failing ad is still an accepted request: it returns true and reports "unpaid". An
    // unavailable one returns false and makes neither an event nor a callback.
    RunScript("ads rewarded Failing");
    EXPECT_TRUE(AskReward());
    EXPECT_THAT(TakeHeard(), ElementsAre("start", "unpaid", "end"));
    RunScript("ads rewarded Unavailable");
    EXPECT_FALSE(AskReward());
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(AdsTest, TheActionBehindAnInterstitialAlwaysRuns) {
    Begin();
    // No supply has been set yet, so no ad starts and the action runs at once.
    ADSController::OfferInterstitial("place", Closed());
    EXPECT_THAT(TakeHeard(), ElementsAre("closed"));
    for (const std::string supply : {"Available", "Failing"}) {
        RunScript("ads interstitials " + supply);
        ADSController::OfferInterstitial("place", Closed());
        Play(3.2f);
        EXPECT_THAT(TakeHeard(), ElementsAre("start", "closed", "end")) << supply;
    }

    // The supply is still Failing from the loop, so everything happens within this call. The
    // exception must not hold back the "end" event, and it is collected in Errors.
    ADSController::OfferInterstitial("place", {this, [] { throw std::runtime_error("faulty"); }});
    EXPECT_THAT(TakeHeard(), ElementsAre("start", "end"));
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("faulty")));
}

TEST_F(AdsTest, AConsoleSkipsEachKindUntilItsSwitchIsOn) {
    options.scene = "scenes/boot";
    options.console = true;
    options.records["RewardTickets"] = R"({"currentValue":1})";
    Begin();
    // While the switch is off, the reward is paid without an ad and the ticket is kept. Once it is
    // on, the same request uses the ticket. The interstitial switch stays off, so its action runs
    // without start or end.
    EXPECT_TRUE(AskReward());
    QAConsole::IsRewardedEnabled() = true;
    EXPECT_TRUE(AskReward());
    EXPECT_TRUE(ADSController::showInterstitial("place", Closed(), 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("paid", "ticket", "paid", "closed"));
}

TEST_F(AdsTest, TheNoConnectionNoteRisesAndGoesWithItsLastCharacter) {
    Start();
    Find<UIController>().InvokeOnShowNoInternetUIPopUp({270, 100});
    // A Ref turns false once its object is gone, which the last check relies on.
    const Ref<NoInternetUIPrefab> note = Find<NoInternetUIPrefab>();
    Play(2);
    EXPECT_NEAR(ScreenPointOf(note->GetObject()).y, 400, 5);
    // "No connection": the 13th character's turn begins at 3.4 s, and it is gone 1 s later.
    Play(2.3f);
    // 4.3 s have passed, just short of the end at 3.4 + 1 = 4.4 s; the next half second goes past
    // it.
    EXPECT_TRUE(note);
    Play(0.5f);
    EXPECT_FALSE(note);
}

TEST(OzrikApp, EveryResourceHasAPlacement) {
    const auto& keys = OzrikApp::resourceStackKeys();
    std::string suffixes;
    // The 6 is the length of "stack_". Joining the rest in table order makes the comparison below
    // check the order of the resources as well as their spelling.
    for (const auto& [type, place] : keys) suffixes += place.substr(place.find("stack_") + 6) + " ";
    EXPECT_EQ(keys.At(ResourceType::Glasses), "ad_rewarded_get_resource_stack_glasses");
    EXPECT_EQ(
        suffixes,
        "gold arrow glass_bottles aluminium_can brick battery bottle_cap nail car_wheel car_fuel car_piston apple "
        "hubcaps pizza toilet rope gold_pass banana water_bottle shell plastic_bag coffee ice_cream slippers meat "
        "human linen ware fish pearl juice glasses green_key red_key yellow_key wag_boxes glue brochure "
        "sushi_sticks belts candle lantern cheese butter roaches pan china_hat soy_souce region_coin ");
}

struct Tuning {
    static void Describe(Fields<Tuning>& fields) { FIELDS(first, second); }

    int first = 1;
    int second = 2;
};

TEST_F(AdsTest, AnUnreadableRemoteTextChangesNothing) {
    Tuning tuning;
    // All four texts go to the same object. The empty one is passed over without a warning, and
    // the second sets one field and leaves the other. The third has a wrong type in its second
    // field, so its valid first field is not applied either, and the last is broken; these two
    // give the warnings.
    for (const char* text : {"", R"({"second": 5})", R"({"first": 9, "second": "x"})", "{"}) {
        ApplyRemoteText("TrashCanData", text, tuning);
    }
    EXPECT_EQ(Record::Write(tuning), R"({"first":1,"second":5})");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("TrashCanData"), HasSubstr("TrashCanData")));
}

}  // namespace
}  // namespace scrap
