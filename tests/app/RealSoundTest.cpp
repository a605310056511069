#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "support/AudioLevels.h"
#include "support/EngineTest.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

using Samples = std::vector<std::int16_t>;

/// The shipped game in a real window, with SDL's disk driver as its sound device: it takes the sound at a device's
/// pace and writes what it played to a file. real-window.sh gives it a display and names that file.
class RealSound : public testing::Test {
protected:
    void SetUp() override {
        const char* deviceFile = std::getenv("SDL_DISKAUDIOFILE");
        if (!std::getenv("SCRAPSIDE_TEST_DISPLAY") || !deviceFile) GTEST_SKIP() << "runs from tests/app/real-window.sh";
        played = deviceFile;
        save = std::filesystem::temp_directory_path() / fmt::format("scrapside-real-sound-{}", ::getpid());
        std::filesystem::create_directories(save);
        const LaunchOptions options{.saveFolder = save.string(), .audioFile = (save / "mix.wav").string()};
        application.emplace(options, [this] {
            // On the beach, which offers the map, and far enough to travel from it.
            Store::SetString("SceneController", R"({"lastLoadedLocation": 3})");
            Store::SetString("max_location", R"({"maxLocation": 3})");
            window.emplace("Scrapside sound test");
            Audio::OpenDevice();
        });
    }

    void TearDown() override {
        application.reset();
        window.reset();
        Audio::RecordTo("");
        std::filesystem::remove_all(save);
    }

    void Frame() {
        application->Step(limiter.WaitForNextFrame());
        window->Draw();
    }

    bool PlayUntil(const std::function<bool()>& condition, double seconds = 30) {
        const double deadline = Time::Now(Clock::Real) + seconds;
        while (Time::Now(Clock::Real) < deadline && window->ReadInput()) {
            Frame();
            if (condition()) return true;
        }
        return false;
    }

    void Play(double seconds) {
        PlayUntil([] { return false; }, seconds);
    }

    /// Real pointer actions, with points as `Input` counts them.
    void Do(const std::string& actions) {
        const std::string command = "xdotool search --sync --onlyvisible --name 'Scrapside sound test' " + actions;
        auto status = std::async(std::launch::async, [&] { return std::system(command.c_str()); });
        PlayUntil([&] { return status.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        EXPECT_EQ(status.get(), 0) << command;
    }

    static std::string MoveTo(Vector2 point) {
        return fmt::format("mousemove --window %1 {} {} ", RoundToInt(point.x), Screen::Height() - RoundToInt(point.y));
    }

    /// A real click where a widget or a thing on the map shows.
    void Click(std::string_view path) { Do(MoveTo(Driver::ScreenPointOf(Driver::FindObject(path))) + "click 1"); }

    static bool IsOnScreen(std::string_view path) {
        try {
            Driver::ScreenPointOf(Driver::FindObject(path));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    static float MapAlpha() { return Driver::Find<CanvasGroup>("Interface/Map").Alpha(); }

    std::filesystem::path played;
    std::filesystem::path save;
    std::optional<Window> window;
    std::optional<Application> application;
    FrameLimiter limiter;
};

TEST_F(RealSound, TheDevicePlaysTheWholeMixThroughLongFrames) {
    ASSERT_TRUE(PlayUntil([] {
        const auto* player = Scenes::FindComponent<PlayerController>();
        return player && player->HasControl() && !Scenes::IsBusy();
    }));
    Play(8);
    for (int round = 0; round < 2; ++round) {
        Click("MapButton");
        ASSERT_TRUE(PlayUntil([] { return MapAlpha() == 1; })) << "round " << round;
        Play(1);
        // A frame as long as a slow load, whatever else the game does.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Play(0.5);
        if (round == 0) {
            Click("CloseMap");
            ASSERT_TRUE(PlayUntil([] { return MapAlpha() == 0; }));
        }
    }
    // The suburbs lie below the beach on the map.
    const Vector2 middle = Vector2(Screen::Size()) / 2.0f;
    for (int drag = 0; drag < 5 && !IsOnScreen("Travel_Loc_3_Suburbs"); ++drag) {
        Do(MoveTo(middle - Vector2(0, middle.y / 2)) + "mousedown 1 sleep 0.1 " + MoveTo(middle) + "sleep 0.1 " +
           MoveTo(middle + Vector2(0, middle.y / 2)) + "sleep 0.2 mouseup 1");
        Play(0.5);
    }
    Click("Travel_Loc_3_Suburbs");
    ASSERT_TRUE(PlayUntil([] {
        return Driver::Find<SceneController>().curLocationKey == LocationKey::Loc_3_Suburbs && !Scenes::IsBusy();
    }));
    Play(2);
    const Audio::Figures figures = Audio::MixFigures();
    application.reset();
    window.reset();
    Audio::RecordTo("");

    const Samples mixed = ReadSamples(save / "mix.wav", 44);
    const Samples device = ReadSamples(played, 0);
    const size_t mixStart = FirstSound(mixed), deviceStart = FirstSound(device);
    ASSERT_LT(mixStart, mixed.size()) << "the game was silent";
    ASSERT_LT(deviceStart, device.size()) << "the device played nothing";
    EXPECT_GT(figures.seconds, 10);
    // From the first sound on, the device plays exactly what was mixed: no silence creeps in while a frame is long.
    const size_t length = std::min(mixed.size() - mixStart, device.size() - deviceStart);
    EXPECT_GT(static_cast<double>(length), 0.9 * static_cast<double>(mixed.size() - mixStart));
    size_t differing = 0, firstDifference = length;
    for (size_t i = 0; i < length; ++i) {
        if (mixed[mixStart + i] == device[deviceStart + i]) continue;
        ++differing;
        firstDifference = std::min(firstDifference, i);
    }
    EXPECT_EQ(differing, 0u) << "the device strays from the mix " << firstDifference * 1000.0 / 44100
                             << " ms after the first sound; its longest silence lasts " << LongestSilence(device)
                             << " s, the mix's " << LongestSilence(mixed) << " s";
}

}  // namespace
}  // namespace scrap
