/*
 * Plays the game in a real window while xdotool sends it mouse and key events, and checks that
 * they arrive at the right widgets and objects. The tests skip themselves unless the display
 * variable is set. Do runs the tool on a second thread while PlayUntil keeps stepping and drawing
 * on the test's own, and each check then plays on until its condition holds or time runs out.
 */
#include <future>

#include "app/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/ui/Stick.h"
#include "playtest/Driver.h"
#include "service/LocalServiceClient.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

/// The game's own loop in a real window, with real events from xdotool. real-window.sh gives it a display to itself.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("SCRAPSIDE_TEST_DISPLAY")) GTEST_SKIP() << "runs from tests/app/real-window.sh";
        // The scene is left empty, so each test brings in what it needs, partly from the overlay
        // folder.
        application.emplace(LaunchOptions{.overlayFolders = {"tests/content"}, .scene = ""},
                            [this] { window.emplace("Scrapside test"); });
    }

    void TearDown() override {
        // Closing the game first lets errors raised on the way out count as well.
        application.reset();
        EXPECT_THAT(Errors::Take(), testing::IsEmpty());
    }

    // Tests the condition after a frame, so at least one is played before it can hold. Gives up
    // after 20 s, or as soon as ReadInput returns false.
    bool PlayUntil(const std::function<bool()>& condition) {
        const double deadline = Time::Now(Clock::Real) + 20;
        while (Time::Now(Clock::Real) < deadline && window->ReadInput()) {
            application->Step(limiter.WaitForNextFrame());
            window->Draw();
            if (condition()) return true;
        }
        return false;
    }

    /// The window must go on answering while xdotool works.
    void Do(const std::string& actions) {
        const std::string command = "xdotool search --sync --onlyvisible --name 'Scrapside test' " + actions;
        // std::system blocks until the tool is done, so it cannot run on the thread that plays the
        // frames.
        auto status = std::async(std::launch::async, [&] { return std::system(command.c_str()); });
        PlayUntil([&] { return status.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        EXPECT_EQ(status.get(), 0) << command;
    }

    static std::string MoveTo(Vector2 point) {
        // Points count y from the bottom and xdotool from the top: in a window 600 high, y 100
        // becomes 500. The %1 stands for the first window that the search found.
        return fmt::format("mousemove --window %1 {} {} ", RoundToInt(point.x), Screen::Height() - RoundToInt(point.y));
    }

    // Declared before the application so that it is destroyed after it.
    std::optional<Window> window;
    std::optional<Application> application;
    FrameLimiter limiter;
};

TEST_F(RealWindow, MouseAndKeysReachTheWidgetsAtAnySize) {
    const Ref<Stick> stick =
        Prefab::FromJson(Json::Parse(R"({"components": {"Canvas": {}}, "children": [{"prefab": "ui/kit/stick"}]})"))
            .Instantiate()
            .GetComponentInChildren<Stick>();
    Do(MoveTo({200, 300}) + "mousedown 1 sleep 0.2 " + MoveTo({300, 400}));
    // A full diagonal push has about 0.71 on each axis, so 0.6 leaves some margin.
    EXPECT_TRUE(PlayUntil([&] { return stick->Horizontal() > 0.6f && stick->Vertical() > 0.6f; }));
    // Window 0 means the one with the focus, which is why the focus is set first. The mouse is let
    // go before that, so only the key moves the stick.
    Do("mouseup 1 windowfocus %1 sleep 0.2 keydown --window 0 a");
    EXPECT_TRUE(PlayUntil([&] { return stick->Value() == Vector2(-1, 0); }));
    Do("keyup --window 0 a");
    EXPECT_TRUE(PlayUntil([&] { return stick->Value() == Vector2(0); }));

    Service().ShowRatePopup(0);
    Do("windowsize %1 800 600 sleep 0.4");
    ASSERT_TRUE(PlayUntil([] { return Screen::Size() == Vector2Int(800, 600); }));
    // The star's place is asked for only after the new size has arrived, since both it and the
    // flipped y depend on the screen.
    Do(MoveTo(Driver::ScreenPointOf(Driver::FindObject("RatePopup/Star2"))) + "click 1");
    EXPECT_TRUE(PlayUntil([] { return LocalService().Calls().back().Dump() == R"({"call":"rated","stars":2})"; }));
}

TEST_F(RealWindow, TheMouseSteersTheRunnerOverTheFinishLine) {
    Scenes::Load("scenes/street");
    ASSERT_TRUE(PlayUntil([] { return !Scenes::IsBusy(); }));
    const auto isAt = [](const char* who, const char* where) {
        return Distance(Driver::FindObject(who).Position(), Driver::FindObject(where).Position()) < 2.5f;
    };

    // The button stays down while the checks below play, as the runner is steered by a held drag.
    // It is released only at the end.
    Do(MoveTo({270, 200}) + "mousedown 1 sleep 0.2 " + MoveTo({270, 400}));
    EXPECT_TRUE(PlayUntil([] { return Driver::FindObject("Panel").LocalScale() == Vector3(1); }));
    // Both must be within 2.5 units of their marks in the same frame.
    EXPECT_TRUE(PlayUntil([&] { return isAt("Runner", "LastHouse") && isAt("Walker", "Goal"); }));
    Do("mouseup 1");
}

}  // namespace
}  // namespace scrap
