/*
 * Checks how quality follows the frame rate: frames of a chosen length are played, and the levels
 * announced meanwhile are compared with an expected list. Advertisements and loads are imitated by
 * raising their events or calling the loader's handlers, which shows that slow frames between
 * start and end count for nothing.
 */
#include "engine/render/Quality.h"
#include "framework/ads/ADSController.h"
#include "framework/quality/AdaptivePerformanceController.h"
#include "framework/registry/Singleton.h"
#include "framework/save/GlobalSaveData.h"
#include "support/EngineTest.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

using testing::ElementsAre;

class AdaptivePerformanceTest : public EngineTest {
protected:
    AdaptivePerformanceTest() {
        Spawn(R"({"children": [{"components": {
            "Singleton": {"initializationQueue": [".:GlobalSaveData", ".:AnalyticsController", ".:SceneController"]},
            "GlobalSaveData": {}, "AnalyticsController": {}, "SceneController": {"enabled": false}}},
            {"prefab": "prefabs/quality"}]})");
        AdaptivePerformanceController::OnQualityChangeEvent().Subscribe(
            &Scenes::Main(), [this](int level) { changes.push_back(level); });
    }

    void PlayAt(int framesPerSecond, int seconds) {
        // Plays one frame more than the time needs, 901 for 15 s at 60, so that rounding in the
        // summed frame lengths cannot leave a period just short of its end.
        for (int i = 0; i <= framesPerSecond * seconds; ++i) engine->Step(1.0f / static_cast<float>(framesPerSecond));
    }

    std::vector<int> changes;
};

TEST_F(AdaptivePerformanceTest, StepsOncePerPeriodAndOnlyBeyondTheMargins) {
    PlayAt(60, 5 + 10);
    EXPECT_THAT(changes, ElementsAre(2, 3));
    // 28 frames a second lie within the margins and move nothing; the 20 that follow lie below
    // them and cost one level.
    PlayAt(28, 30);
    EXPECT_THAT(changes, ElementsAre(2, 3));
    PlayAt(20, 30);
    EXPECT_THAT(changes, ElementsAre(2, 3, 2));
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(Singleton::GetSingleton<GlobalSaveData>().data.qualitySettings.Value(), 2);
}

TEST_F(AdaptivePerformanceTest, FramesDuringAnAdvertisementDoNotCount) {
    // Four seconds end before the first period of 5 s does, so nothing has been decided yet when
    // the slow frames begin.
    PlayAt(40, 4);
    ADSController::OnRewardedStart()("place", {});
    PlayAt(12, 45);
    EXPECT_TRUE(changes.empty());
    ADSController::OnRewardedEnd()("place", {});
    PlayAt(12, 30);
    EXPECT_THAT(changes, ElementsAre(0));
}

TEST_F(AdaptivePerformanceTest, FramesDuringALoadDoNotCount) {
    auto& loader = Singleton::GetSingleton<SceneController>();
    PlayAt(40, 4);
    loader.OnLocationLoadStartEvent(LocationKey::Loc_2_Dump);
    PlayAt(12, 45);
    EXPECT_TRUE(changes.empty());
    loader.OnLocationLoadEndEvent(LocationKey::Loc_2_Dump);
    PlayAt(12, 30);
    EXPECT_THAT(changes, ElementsAre(0));
}

TEST_F(AdaptivePerformanceTest, AChosenLevelIsKeptQuietlyUntilQualityIsAutomaticAgain) {
    auto& stored = Singleton::GetSingleton<GlobalSaveData>().data;
    stored.autoQualitySettings.SetValue(false);
    // A stored level applies at once, with no frame in between, and is not announced as a change.
    stored.qualitySettings.SetValue(3);
    EXPECT_EQ(Quality::Level(), 3);
    PlayAt(12, 60);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Quality::Level(), 3);

    // The first, short period was never finished, so it is the one that follows.
    stored.autoQualitySettings.SetValue(true);
    PlayAt(12, 5);
    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_EQ(stored.qualitySettings.Value(), 2);
}

}  // namespace
}  // namespace scrap
