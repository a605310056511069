/*
 * Runs the whole game on a temporary save folder and checks what it leaves in the scene, the log,
 * the store and the folder's files. Options, environment variables and prepared files have to be
 * in place before the start or restart that is to see them. Tests drive the game by scripts or by
 * single steps, and several restart it to see what one run hands on to the next. The last test
 * uses bare drivers instead, to compare complete runs.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "framework/ads/OzrikApp.h"
#include "framework/registry/Singleton.h"
#include "service/ServicePanel.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"
#include "world/TileKey.h"
#include "world/blockers/BlockerOpenCostData.h"

namespace scrap {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ApplicationTest : public GameTest {
protected:
    ApplicationTest() { options.saveFolder = folder.path; }
    // Quits here because the folder is destroyed right after this body, and the game must not
    // outlive the files it writes.
    ~ApplicationTest() override { Quit(); }

    TemporaryFolder folder;
};

TEST_F(ApplicationTest, ThePlayerIsToldOfADamagedSaveOnce) {
    // Junk in place of a save, written before the script starts the game.
    folder.Write("save.db", std::string(500, '?'));
    RunScript(R"(
        wait 0.5
        tap SaveDamagedNotice/Close
        expect exists SaveDamagedNotice false
        restart 0
        expect exists SaveDamagedNotice false)");
    EXPECT_THAT(warnings, Contains(HasSubstr("save.damaged-1.db")));
}

TEST_F(ApplicationTest, ThePlayerIsToldEachTimeThatSavingStopsWithOneNoticeAtATime) {
    StartWith("[]");
    const auto notices = [] {
        return std::ranges::count_if(Scenes::FindComponents<ServicePanel>(),
                                     [](const auto& panel) { return panel->GetObject().Name() == "SaveFailedNotice"; });
    };
    // Saving that stops and comes back again and again, as on a disk that others fill and free.
    for (int frame = 0; frame < 3; ++frame) {
        // The new value gives the step something to save. Under a limit of zero bytes that fails,
        // and the next step, free of the limit, succeeds.
        Store::SetInt("frame", frame);
        WithFilesUnder(0, [&] { Step(); });
        EXPECT_TRUE(Store::IsFailing());
        Step();
        EXPECT_FALSE(Store::IsFailing());
    }
    // Three failures but one notice, since the first was never closed.
    EXPECT_EQ(notices(), 1);

    Tap("SaveFailedNotice/Close");
    // Gives the closed notice time to go, so that the count below sees only a new one.
    Play(1);
    Store::SetInt("frame", 3);
    WithFilesUnder(0, [&] { Step(); });
    EXPECT_EQ(notices(), 1);
}

TEST_F(ApplicationTest, TheServiceStartsWithAKeyThatIsNeverWrittenDown) {
    setenv("SCRAPSIDE_APP_KEY_ANDROID", "hushhush", 1);
    StartWith("[]");
    // The environment belongs to the whole process, so later tests would start with the key as
    // well.
    unsetenv("SCRAPSIDE_APP_KEY_ANDROID");
    // The comparison is exact: the record says that there is a key, and holds nothing more about
    // it.
    EXPECT_EQ(folder.Read("service.jsonl"), "{\"call\":\"start\",\"hasAppKey\":true}\n{\"call\":\"showBanner\"}\n");
    EXPECT_THAT(logLines, Not(Contains(HasSubstr("hushhush"))));
}

TEST_F(ApplicationTest, TheWholeLogIsKeptInTheSaveFolderALineEachWithTheGameTime) {
    RunScript("wait 2 \n open Loc_1_2 \n wait 1");
    Log::Warning("two\nlines");
    Quit();
    const std::string log = folder.Read("game.log");
    // The time must begin with a digit from 1 to 9, which holds because the script waits 2 s
    // before it opens the tile.
    EXPECT_THAT(log, ContainsRegex("\n[1-9][0-9]*\\.[0-9][0-9] info: <color=#[0-9A-F]{6}>Open tile\\(Level start\\): "
                                   "\tTile key: Loc_1_2\tTile number: 1</color>\n"));
    // The pattern looks for a backslash and an n, not a line break: a message of two lines still
    // takes one line in the log.
    EXPECT_THAT(log, ContainsRegex("\n[0-9.]+ warning: two\\\\nlines\n$"));

    // The next run adds to it.
    Start();
    Quit();
    // The old text must still be there, but no longer at the end.
    EXPECT_THAT(folder.Read("game.log"), AllOf(HasSubstr(log), Not(testing::EndsWith(log))));
}

TEST_F(ApplicationTest, ARemoteFileIsTakenAsFarAsItCanBeRead) {
    options.remoteConfigFile = folder.path / "remote.json";
    folder.Write("remote.json", R"({"TrashCanData": {"a": 1}, "OfflineIncomeData": "{\"b\": 2}",
                                    "IsMapEnabled": "yes", "regionAttackTimePeriod": 3, "service": 7})");
    StartWith("[]");
    const OzrikGameConfig config = OzrikApp::GameConfig();
    // An object is written out compactly, while a string that holds JSON is taken as it stands,
    // with its spaces. Text for a number leaves that field at 0 and does not spoil the others.
    EXPECT_EQ(config.TrashCanData, R"({"a":1})");
    EXPECT_EQ(config.OfflineIncomeData, R"({"b": 2})");
    EXPECT_EQ(config.IsMapEnabled, 0);
    EXPECT_EQ(config.regionAttackTimePeriod, 3);
    // Exactly two warnings, in this order.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("service"), HasSubstr("IsMapEnabled")));

    folder.Write("remote.json", "{ cut off");
    Restart();
    // The 3 from the readable file does not linger after a restart with a broken one.
    EXPECT_EQ(OzrikApp::GameConfig().regionAttackTimePeriod, 0);
    EXPECT_THAT(warnings.back(), HasSubstr("remote.json"));
}

TEST_F(ApplicationTest, ARemoteFileStandsInForTheShippedOneAndKeepsTheTilesPrices) {
    // Writes a cost as text such as "GlassBottles 5;AluminiumCan 3;", so one comparison covers
    // kinds, counts and order.
    const auto price = [](TileKey tile) {
        std::string text;
        for (const auto& [type, count] :
             Singleton::GetSingleton<BlockerOpenCostData>().GetOpenCost(static_cast<int>(tile))) {
            text += fmt::format("{} {};", NameOf(type), count);
        }
        return text;
    };
    options.remoteConfigFile = folder.path / "remote.json";
    std::ostringstream shippedFile;
    // The path is relative, so the test has to run from the folder that holds content.
    shippedFile << std::ifstream("content/remote-config.json").rdbuf();
    // The first entry is the shipped file itself. The rest are broken as a whole, empty, or
    // unusable only in their prices, and each must lead to the same prices as the first.
    const std::string files[] = {shippedFile.str(),
                                 "{ cut off",
                                 "",
                                 R"({"OpenBlockerCostData": null})",
                                 R"({"OpenBlockerCostData": ""})",
                                 R"({"OpenBlockerCostData": "{ cut off"})",
                                 R"({"OpenBlockerCostData": {"openData": 3}})"};
    for (const std::string& file : files) {
        folder.Write("remote.json", file);
        Restart();
        EXPECT_EQ(price(TileKey::Loc_1_2), "GlassBottles 3;") << file;
        EXPECT_EQ(price(TileKey::Loc_1_3), "GlassBottles 5;AluminiumCan 3;") << file;
    }

    // One that has prices of its own sets them all.
    folder.Write("remote.json", R"({"OpenBlockerCostData": {"openData": [{"index": 101,
        "cost": {"savedData": [{"resourceType": 0, "resourceCount": 4}]}}]}})");
    Restart();
    EXPECT_EQ(price(TileKey::Loc_1_2), "Gold 4;");
    // The file lists only tile 101, which is Loc_1_2. Loc_1_3 costs neither its shipped 5 and 3
    // nor nothing, but 10 GlassBottles, so the shipped list is not mixed in.
    EXPECT_EQ(price(TileKey::Loc_1_3), "GlassBottles 10;");
}

TEST_F(ApplicationTest, TheClockFollowsTheFramesAndTheTimeAway) {
    options.now = "2030-02-03T04:05:06";
    StartWith("[]");
    Play(10);
    Restart(3600);
    // 04:05:06 plus 10 s of play and 3600 s away makes 05:05:16. The tolerance leaves room for the
    // length of frames.
    EXPECT_NEAR(WallClock::ToSeconds(WallClock::NowTicks() - WallClock::TicksOf(2030, 2, 3, 5, 5, 16)), 0, 0.2);
}

TEST_F(ApplicationTest, ScriptsCompareValuesAndNameTheLinesThatFail) {
    // The ticks are too large for a double, which would round both ...001 and ...002 to the same
    // number, so the store cases below also show that whole numbers are compared exactly.
    options.records["two words"] =
        R"({"items": [{"type": 10, "count": 5}], "name": "bat", "ticks": 639000000000000001})";
    StartWith(R"([{"name": "Box", "position": [1, 2, 3.3]}])");
    const struct {
        const char* holds;
        const char* fails;
    } cases[] = {
        {"expect get Box Object.position [1, 2, 3.3]", "expect get Box Object.position [1, 2, 3]"},
        {"expect get Box Object.position near [1, 2, 3]", "expect get Box Object.position near [1, 3, 3]"},
        {"expect get Box Object.position.y >= 2", "expect get Box Object.position.y > 2"},
        {"expect get Box Object.name Box", "expect get Box Object.name != Box"},
        {R"(expect store "two words" .ticks 639000000000000001)",
         R"(expect store "two words" .ticks 639000000000000002)"},
        {R"(expect store "two words" contains {"items": {"type": 10, "count": 5}})",
         R"(expect store "two words" contains {"items": {"type": 10, "count": 6}})"},
        {"await 1 store absent null", "await 1 exists Nothing true"},
        {"wait 0", "wait 1 2"},
        {"# dance", "dance"},
    };
    for (const auto& [holds, fails] : cases) {
        RunScript(fmt::format("{}\n{}", holds, fails), "test.play");
        EXPECT_THAT(Errors::Take(), ElementsAre(AllOf(HasSubstr("test.play:2"), HasSubstr(fails))));
    }
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameRun) {
    const auto play = [](std::uint64_t seed) {
        Driver driver;
        driver.options.seed = seed;
        driver.RunScript("stick 0 1 2 \n restart 60 \n stick 1 0 2");
        // Puts a drawn number into the store, so the seed leaves a mark on the state even if
        // nothing else in the run depends on it.
        Store::SetInt("next number", Random().Range(0, 1'000'000));
        return Driver::StateHash();
    };
    const std::string first = play(1);
    // A run with another seed comes between the two equal ones, so the last check also shows that
    // nothing carries over from run to run.
    EXPECT_NE(play(2), first);
    EXPECT_EQ(play(1), first);
    EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace scrap
