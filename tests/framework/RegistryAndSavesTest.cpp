/*
 * Checks how services started through Singleton read, convert and write their records in the
 * Store, and how two number helpers behave at their edges. StartServices spawns the object whose
 * queue brings the services up, and this is when stored records are read. A test that needs
 * earlier data must therefore put it in the Store first, and afterwards looks at Globals() or at
 * the Store itself.
 */
#include "engine/core/Log.h"
#include "framework/common/Extensions.h"
#include "framework/registry/Singleton.h"
#include "framework/save/GlobalSaveData.h"
#include "framework/save/SaveLoadSystem.h"
#include "framework/save/StoreCleaner.h"
#include "framework/time/UserTimeTracker.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;

class RegistryAndSavesTest : public EngineTest {
protected:
    static void StartServices() {
        // The queue holds a null and names the tracker twice, so each test that starts the
        // services also relies on the queue getting past both.
        Spawn(R"({"components": {
            "Singleton": {"initializationQueue": [".:GlobalSaveData", null, ".:UserTimeTracker", ".:UserTimeTracker"]},
            "GlobalSaveData": {}, "UserTimeTracker": {"uniqueId": "time"}}})");
    }

    static GlobalSaveData::GlobalData& Globals() { return Singleton::GetSingleton<GlobalSaveData>().data; }
};

TEST_F(RegistryAndSavesTest, AMissingServiceIsNamed) {
    EXPECT_THAT([] { Singleton::GetSingleton<GlobalSaveData>(); },
                testing::ThrowsMessage<std::logic_error>("Not find scrap::GlobalSaveData singleton!"));
}

TEST_F(RegistryAndSavesTest, GlobalValuesAreWrittenOnlyOnChangeAndBeforeTheirEvent) {
    StartServices();
    std::vector<std::string> seen;
    // The handler reads the Store during the event, so a record written only afterwards would be
    // missing from seen.
    Globals().qualitySettings.OnValueChanged.Subscribe(&Scenes::Main(),
                                                       [&] { seen.push_back(Store::GetString("QualitySettings")); });
    // The value is already 1, so this is no change: no event comes, and the Store holds just what
    // the start wrote.
    Globals().qualitySettings.SetValue(1);
    EXPECT_THAT(Store::Keys(), testing::UnorderedElementsAre("IsDataMigrated", "time"));
    Globals().qualitySettings.SetValue(3);
    EXPECT_THAT(seen, ElementsAre(R"({"currentValue":3})"));
}

TEST_F(RegistryAndSavesTest, TheOlderRecordCarriesOverOnlyTheRangedWeapon) {
    // The older record keeps several values under one key. Its quality of 3 and its silent music
    // are dropped; the range weapon flag moves to isRangeWeaponUnlocked.
    Store::SetString("GlobalSaveData", R"({"QualitySettings":3,"MusicSettings":0.0,"IsOpenRangeWeapon":true})");
    StartServices();
    EXPECT_TRUE(Globals().isRangeWeaponUnlocked.Value());
    EXPECT_EQ(Globals().qualitySettings.Value(), 1);
    // A new game is heard, whatever the older record held.
    EXPECT_EQ(Globals().musicSettings.Value(), GlobalSaveData::defaultMusicVolume);
    EXPECT_EQ(Globals().soundsSettings.Value(), GlobalSaveData::defaultSoundsVolume);
}

TEST_F(RegistryAndSavesTest, AnUnreadableRecordIsKeptAsideAndNamedInTheLog) {
    // The first text is not valid JSON, the second parses but holds negative ticks, and the third
    // is sound and must still load.
    Store::SetString("QualitySettings", "{oops");
    Store::SetString("time", R"({"DateTimeTicks":-5})");
    Store::SetString("RewardTickets", R"({"currentValue":4})");
    std::vector<std::string> warnings;
    const Log::Sink before = Log::SetSink([&](Log::Level, std::string_view line) { warnings.emplace_back(line); });
    StartServices();
    // The sink captures the local warnings by reference, so it must not stay installed after this
    // test.
    Log::SetSink(before);

    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("QualitySettings"), testing::HasSubstr("\"time\"")));
    EXPECT_EQ(Store::GetString("QualitySettings_Unreadable"), "{oops");
    EXPECT_EQ(Globals().qualitySettings.Value(), 1);
    EXPECT_EQ(Globals().rewardTickets.Value(), 4);
}

TEST_F(RegistryAndSavesTest, OnlyOneVersionWipesTheStoreAndOnlyOnce) {
    Store::SetInt("old", 1);
    StoreCleaner::CleanFor("1.0.6");
    EXPECT_TRUE(Store::HasKey("old"));
    // The first call for 1.0.5 wipes "old" and leaves its marker key. The second finds the marker
    // and lets "new" stand.
    StoreCleaner::CleanFor("1.0.5");
    Store::SetInt("new", 1);
    StoreCleaner::CleanFor("1.0.5");
    EXPECT_THAT(Store::Keys(), testing::UnorderedElementsAre("CLEAR_1_0_5_SAVE_KEY", "new"));
}

TEST_F(RegistryAndSavesTest, OfflineTimeRunsFromThePreviousRunsLastMoment) {
    std::int64_t now = WallClock::TicksOf(2026, 1, 1, 12, 10);
    // The source captures now by reference, so adding to now moves the wall clock.
    WallClock::SetSource([&] { return now; });
    SaveLoadSystem::Save("time", MomentRecord{WallClock::TicksOf(2026, 1, 1, 12)});
    StartServices();
    now += WallClock::ticksPerSecond;
    Play(1);
    // From 12:00 to 12:10 are 600 s, and the clock moves on by one more. The record is overwritten
    // with the present moment meanwhile, which must not shorten the offline time.
    EXPECT_EQ(Singleton::GetSingleton<UserTimeTracker>().OfflineTime(), 601);
    EXPECT_EQ(MomentRecord::Load("time").DateTimeTicks, now);
}

TEST(ExtensionsTest, NumbersAsThePlayerReadsThem) {
    // The unit is chosen before rounding, so 999999 becomes 1000.0k and not 1.0m. Negative numbers
    // are not shortened.
    const std::pair<int, const char*> cases[] = {
        {-1200, "-1200"}, {999, "999"}, {1000, "1.0k"}, {999999, "1000.0k"}, {2500000, "2.5m"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatIntToBigNumber(value), text);
    // The result is a whole number, 10 / 3 giving 3. An input beyond the source range is held at
    // its end, and a source range of no width gives the lower target bound.
    EXPECT_EQ(Remap(1, 0, 3, 0, 10), 3);
    EXPECT_EQ(Remap(20, 0, 10, 100, 200), 200);
    EXPECT_EQ(Remap(5, 2, 2, 100, 200), 100);
}

}  // namespace
}  // namespace scrap
