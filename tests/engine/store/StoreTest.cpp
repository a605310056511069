/*
 * Checks that the store keeps its data through restarts, kills, full disks and damaged files.
 * Values set during a frame are committed together by the Step that ends it. Reopen then stands
 * for a new run of the game on the same folder, which lives as long as the test, so reading after
 * it shows what really reached the disk.
 */
#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/store/SaveFile.h"
#include "engine/store/Store.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"
#include "support/TemporaryFolder.h"

namespace scrap {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public EngineTest {
protected:
    void Reopen() {
        Restart();
        Store::Open(folder.path);
    }

    TemporaryFolder folder;
};

TEST_F(StoreTest, KeepsTextsAndIntegersAcrossRuns) {
    const std::string oddKey = "it's\"; DROP TABLE store; --";
    // The explicit length keeps the zero byte and what follows it; without it the text would end
    // after "12".
    const std::string oddText("12\0\xff", 4);
    Reopen();
    Store::SetString(oddKey, oddText);
    Store::SetString("digits", "12");
    Store::SetInt("number", -12);
    Store::SetInt("gone", 1);
    Step();
    Store::DeleteKey("gone");
    Step();

    Reopen();
    EXPECT_EQ(Store::GetString(oddKey), oddText);
    EXPECT_EQ(Store::GetString("digits"), "12");
    // A text is not converted, even if it looks like a number, so the fallback comes back.
    EXPECT_EQ(Store::GetInt("digits", 7), 7);
    EXPECT_EQ(Store::GetInt("number"), -12);
    EXPECT_FALSE(Store::HasKey("gone"));

    Store::SetInt("before", 1);
    // Also drops "before", which was set in the same frame and not yet committed; the number set
    // afterwards stays.
    Store::DeleteAll();
    Store::SetInt("number", -12);
    Step();
    Reopen();
    EXPECT_THAT(Store::Keys(), ElementsAre("number"));
}

TEST_F(StoreTest, AKillKeepsWholeFramesOnly) {
    for (const int microseconds : {0, 300, 2000, 9000}) {
        Restart();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = fork();
        // The child plays frames until it is killed. Each one moves both counters by 1 in opposite
        // directions, so a half-written frame would leave them unequal.
        if (game == 0) {
            Store::Open(folder.path);
            for (bool isFirst = true;; isFirst = false) {
                Store::SetInt("gold", Store::GetInt("gold") - 1);
                Store::SetInt("bought", Store::GetInt("bought") + 1);
                Step();
                if (isFirst) close(started[1]);
            }
        }
        // A read reports the end of the pipe only once every writing end is closed, so the parent
        // has to close its own. It then blocks until the child has finished its first frame.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(microseconds);
        kill(game, SIGKILL);
        // Waits until the child is really gone, because it holds the folder while it lives.
        waitpid(game, nullptr, 0);

        Reopen();
        EXPECT_GT(Store::GetInt("bought"), 0);
        EXPECT_EQ(Store::GetInt("bought"), -Store::GetInt("gold"));
    }
}

TEST_F(StoreTest, AFailedCommitIsRetried) {
    Reopen();
    Store::SetInt("gold", 5);
    // Both frames fail to write. Nothing is set again afterwards, so the 5 can only come from the
    // retry.
    WithFilesUnder(0, [&] { Step(2); });

    EXPECT_TRUE(Store::IsFailing());
    Step();
    EXPECT_FALSE(Store::IsFailing());
    Reopen();
    EXPECT_EQ(Store::GetInt("gold"), 5);
}

TEST_F(StoreTest, FilesThatCannotGrowGetTheirLogFoldedBackAndLoseNothing) {
    constexpr int frames = 3'000;
    Reopen();
    Store::SetString("first", std::string(20'000, '1'));
    Step();
    int failedFrames = 0;
    // The live data is about 40,000 bytes and fits under the limit of 131,072, but the frames
    // write some 1.5 million in all, so the log cannot simply go on growing.
    WithFilesUnder(128 << 10, [&] {
        for (int frame = 1; frame <= frames; ++frame) {
            Store::SetInt("frame", frame);
            Store::SetString(fmt::format("record {}", frame % 40),
                             std::string(500, static_cast<char>('a' + frame % 26)));
            Step();
            failedFrames += Store::IsFailing();
        }
    });

    EXPECT_EQ(failedFrames, 0);
    Reopen();
    EXPECT_EQ(Store::GetInt("frame"), frames);
    // 3000 is a multiple of 40, so the last frame wrote this record, with letter number 3000 % 26
    // = 10.
    EXPECT_EQ(Store::GetString("record 0"), std::string(500, static_cast<char>('a' + frames % 26)));
}

TEST_F(StoreTest, AFirstStartOnAFullDiskLeavesNothingThatTheNextCouldTakeForADamagedSave) {
    Restart();
    WithFilesUnder(0, [&] { EXPECT_THROW(Store::Open(folder.path), std::runtime_error); });
    EXPECT_FALSE(std::filesystem::exists(folder.path / "save.db"));
    Reopen();
    EXPECT_TRUE(Store::DamagedFile().empty());
}

TEST_F(StoreTest, DamagedFilesAreMovedAsideUntouched) {
    Reopen();
    // Makes the file longer than the 9000 bytes that the first damaged copy keeps.
    Store::SetString("long", std::string(50'000, 'x'));
    Step();
    Restart();
    const std::string damaged[] = {folder.Read("save.db").substr(0, 9000), std::string(300, '?'), ""};

    for (const std::string& bytes : damaged) {
        // Closes the store before its file is replaced underneath.
        Restart();
        folder.Write("save.db", bytes);
        Reopen();
        EXPECT_FALSE(Store::DamagedFile().empty());
        EXPECT_TRUE(Store::Keys().empty());
    }
    EXPECT_EQ(folder.Read("save.damaged-1.db"), damaged[0]);
    EXPECT_EQ(folder.Read("save.damaged-2.db"), damaged[1]);
    EXPECT_TRUE(std::filesystem::exists(folder.path / "save.damaged-3.db"));
    // The damaged files are still in the folder, but the fresh save is whole, so this start
    // reports nothing.
    Reopen();
    EXPECT_TRUE(Store::DamagedFile().empty());
}

TEST_F(StoreTest, RefusesAFolderThatIsTakenOrUnwritable) {
    const FolderLock otherGame(folder.path);
    EXPECT_THAT([&] { Store::Open(folder.path); }, ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
    folder.Write("file", "");
    // A plain file stands where the path needs a folder.
    EXPECT_THAT([&] { Store::Open(folder.path / "file/save"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace scrap
