/*
 * Runs the game with its save folder on a small in-memory disk and steers the free room by growing
 * and shrinking one filler file. Twice the disk is filled until saving fails and then given a
 * little room, after which saving must recover by itself. A restart then shows whether everything
 * collected in between reached the disk. Last come the two text logs, which have to note what they
 * skipped.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "EnduranceTest.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Json.h"
#include "engine/store/Store.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "service/ServiceClient.h"
#include "support/TemporaryFolder.h"

namespace scrap {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// A filesystem of its own over a temporary folder, which only this process sees. A filler file takes its room.
class SmallDisk {
public:
    explicit SmallDisk(std::uintmax_t size) {
        const bool isRoot = geteuid() == 0;
        // The ids are read before `unshare`, because in a new user namespace they are unmapped
        // until the maps below are written.
        const uid_t user = geteuid();
        const gid_t group = getegid();
        // Mounting needs privileges. An ordinary user gets them only inside a user namespace of
        // his own, while root needs just the separate mount table.
        if (unshare(CLONE_NEWNS | (isRoot ? 0 : CLONE_NEWUSER)) != 0) {
            failure = fmt::format("unshare: {}", std::strerror(errno));
            return;
        }
        if (!isRoot) {
            // The kernel refuses an ordinary user's `gid_map` until `setgroups` is denied, so this
            // comes first. Each stream is a temporary that closes, and so writes, at the end of
            // its statement.
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << fmt::format("0 {} 1", user);
            std::ofstream("/proc/self/gid_map") << fmt::format("0 {} 1", group);
        }
        // Mounts are made private first; otherwise the new disk could spread to the rest of the
        // machine.
        isMounted = mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    mount("tmpfs", folder.path.c_str(), "tmpfs", 0, fmt::format("size={}", size).c_str()) == 0;
        if (!isMounted) failure = fmt::format("mount: {}", std::strerror(errno));
        if (isMounted) filler = open((folder.path / "filler").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (!isMounted) return;
        close(filler);
        // Detaching works even if a file on the disk is still open. The temporary folder is a
        // member, so it is removed only after this.
        umount2(folder.path.c_str(), MNT_DETACH);
    }

    bool IsMounted() const { return isMounted && filler >= 0; }
    /// Why it could not be had.
    const std::string& Failure() const { return failure; }
    fs::path Path() const { return folder.path; }
    std::uintmax_t Free() const { return fs::space(folder.path).available; }

    /// Takes all the room that is left.
    void Fill() {
        // `posix_fallocate` returns the error number itself, so 0 is success. Starting at the
        // filler's end makes each call append.
        while (Free() > 0 && posix_fallocate(filler, FillerSize(), static_cast<off_t>(Free())) == 0) {
        }
        // What a block too many could not take.
        while (posix_fallocate(filler, FillerSize(), 4096) == 0) {
        }
    }
    // Cuts the filler's tail, at most down to nothing: with 30 MiB taken, releasing 2 MiB leaves
    // 28.
    void Release(std::uintmax_t bytes) {
        ASSERT_EQ(ftruncate(filler, FillerSize() - static_cast<off_t>(std::min<std::uintmax_t>(bytes, FillerSize()))),
                  0);
    }

private:
    off_t FillerSize() const { return lseek(filler, 0, SEEK_END); }

    TemporaryFolder folder;
    bool isMounted = false;
    int filler = -1;
    std::string failure;
};

class FullDiskTest : public EnduranceTest {
protected:
    static std::vector<std::string> Lines(const fs::path& file) {
        std::vector<std::string> lines;
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    /// A coin every frame, and something new once a second, as a player who keeps collecting and opening.
    void Play(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / Driver::frameTime); ++frame) {
            Staging::Player().inventoryDataHolder->AddResource(ResourceType::Gold, 1);
            // Frame 60 writes "progress 1", frame 120 "progress 2", with no gaps, so the test can
            // later name every key from `frames` alone.
            if (++frames % 60 == 0) Store::SetString(fmt::format("progress {}", frames / 60), std::string(300, '+'));
            driver.Step();
            std::error_code absent;
            largestLog = std::max(largestLog, fs::file_size(driver.options.saveFolder + "/save.db-wal", absent));
        }
    }

    // Stops within half a second of play after the first failure, so the notice is still fresh for
    // `WasPlayerTold`.
    bool PlayUntilSavingFails(float seconds) {
        for (float played = 0; played < seconds && !Store::IsFailing(); played += 0.5f) Play(0.5f);
        return Store::IsFailing();
    }

    /// Closes it, so that the next one shows.
    bool WasPlayerTold() {
        if (!Scenes::FindObject("SaveFailedNotice")) return false;
        driver.Tap("SaveFailedNotice/Close");
        driver.Play(1);
        return !Scenes::FindObject("SaveFailedNotice");
    }

    // Declared before the driver and so destroyed after it: the game has ended when its disk goes
    // away.
    SmallDisk disk{32 << 20};
    Driver driver;
    int frames = 0;
    std::uintmax_t largestLog = 0;
};

TEST_F(FullDiskTest, SavingComesBackWheneverThereIsRoomAgainAndThePlayerIsToldEachTimeThatItStops) {
    if (!disk.IsMounted())
        GTEST_SKIP() << "this machine lets no test mount a filesystem of its own: " << disk.Failure();
    driver.options.saveFolder = disk.Path() / "save";
    driver.options.overlayFolders = {"tests/content"};
    // Filling up and then releasing gives a known amount of room, about 2 MiB, whatever the disk
    // held before.
    disk.Fill();
    disk.Release(2 << 20);
    driver.Start();
    Play(60);
    EXPECT_FALSE(Store::IsFailing());

    // The second time shows that a recovery also rearms the notice.
    for (int time = 0; time < 2; ++time) {
        disk.Fill();
        ASSERT_TRUE(PlayUntilSavingFails(60)) << time;
        EXPECT_TRUE(WasPlayerTold()) << time;
        Play(90);
        EXPECT_TRUE(Store::IsFailing()) << time;

        disk.Release(512 << 10);
        Play(30);
        EXPECT_FALSE(Store::IsFailing()) << time;
    }

    // Taken from the running game, then compared with what the restarted one loads. Coins earned
    // while saving failed are included.
    const int gold = Staging::Player().inventoryDataHolder->GetResource(ResourceType::Gold);
    driver.Restart();
    EXPECT_EQ(Staging::Player().inventoryDataHolder->GetResource(ResourceType::Gold), gold);
    int missing = 0;
    // Each absent key adds 1. Seconds played during the failures count too, so they must have been
    // written later.
    for (int second = 1; second <= frames / 60; ++second) missing += !Store::HasKey(fmt::format("progress {}", second));
    EXPECT_EQ(missing, 0);
    EXPECT_LT(largestLog, 2 << 20);
    // The game's own log took none of the room.
    const fs::path log = disk.Path() / "save/game.log";
    EXPECT_TRUE(!fs::exists(log) || fs::file_size(log) == 0);

    // With room again, each log says what it left out, in its own form.
    Log::Warning("left out");
    // Both messages are sent before the release, while there is still too little room for them.
    Service().TrackEvent("left out", {});
    disk.Release(8 << 20);
    Log::Warning("written");
    Service().TrackEvent("written", {});
    EXPECT_THAT(Lines(log),
                ElementsAre(HasSubstr("lines left out while the disk was nearly full"), HasSubstr("written")));
    const std::vector<std::string> calls = Lines(disk.Path() / "save/service.jsonl");
    EXPECT_THAT(calls, ElementsAre(HasSubstr("leftOut"), HasSubstr("written")));
    for (const std::string& call : calls) EXPECT_NO_THROW(Json::Parse(call)) << call;
}

}  // namespace
}  // namespace scrap
