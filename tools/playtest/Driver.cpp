/*
 * Runs the application frame by frame on a clock of its own and feeds it input as a player would.
 * Nearly everything that plays goes through Start, which launches the game if needed, and Step,
 * which advances and counts the frames. Quit drops only the application: the frame count, the
 * clock shift, the number of starts and the save folder stay, so a Restart carries on in time and
 * on the same save.
 */
#include "playtest/Driver.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Surface.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/Store.h"
#include "engine/ui/Interface.h"
#include "playtest/Staging.h"

namespace scrap {
namespace {

// Has to agree with Driver::frameTime, or the clock and the game drift apart. It is whole so that
// the clock can be reckoned in integers.
constexpr int framesPerSecond = 60;

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp writes the real name over the six X, so the string is both its argument and its
    // result.
    std::string path = std::filesystem::temp_directory_path() / "scrapside-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make the folder " + path);
    return path;
}

std::int64_t ParseTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    // sscanf stops at the first mismatch: a date without a time reads only 3 fields and is
    // refused.
    if (read != 6 || month < 1 || month > 12 || day < 1 || day > 31) {
        throw std::runtime_error(fmt::format("\"{}\" is not a time like 2026-01-01T12:00:00", text));
    }
    return WallClock::TicksOf(year, month, day, hour, minute, second);
}

Key KeyNamed(std::string_view name) {
    std::string capitalised(name);
    if (!capitalised.empty()) capitalised[0] = static_cast<char>(std::toupper(capitalised[0]));
    if (const auto key = ParseEnum<Key>(capitalised)) return *key;
    throw DataError(fmt::format("there is no key \"{}\"", name));
}

// Rounds rather than cuts off, so that 1 / 60.0f is one frame despite float error. Less than half
// a frame gives 0.
int FramesIn(float seconds) { return RoundToInt(seconds * framesPerSecond); }

}  // namespace

Driver::Driver(DriverOptions startOptions) : options(std::move(startOptions)) {}

Driver::~Driver() {
    // The game has to be gone before its save folder is. Only a folder made by Start is removed,
    // and errors are swallowed because a destructor must not throw.
    Quit();
    std::error_code ignored;
    if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
}

void Driver::Start() {
    // Also ends the recursion, since the PlayUntil below calls Start again through Step.
    if (application) return;
    // Kept in the options too, so that later starts find the same save.
    if (options.saveFolder.empty()) options.saveFolder = temporaryFolder = MakeTemporaryFolder();
    LaunchOptions launch = options;
    // Every start gets its own seed, yet a repeated session gets the same ones: with seed 7 the
    // starts use 7, 8, 9.
    launch.seed += starts++;
    application.emplace(launch, [this] { PrepareRun(); });
    PlayUntil([] { return !Scenes::IsBusy() || Scenes::Find(Application::mainScene); });
    if (options.waitForPlayer && Scenes::Find(Application::mainScene)) Staging::Settle(*this);
}

void Driver::PrepareRun() {
    WallClock::SetSource([this, start = ParseTime(options.now)] {
        // Multiplying before dividing keeps whole ticks exact: 90 frames are 1.5 s. The shift and
        // the frames are read at each call, so changes show at once.
        return start + clockShift + frames * WallClock::ticksPerSecond / framesPerSecond;
    });
    Screen::SetSize(screenSize);
    // Emptied as they are written, so a restart does not overwrite what the game has saved since.
    for (const auto& [key, text] : std::exchange(options.records, {})) Store::SetString(key, text);
    if (options.prepare) options.prepare();
}

void Driver::Quit() { application.reset(); }

void Driver::Restart(double secondsAway) {
    Quit();
    ShiftClock(secondsAway);
    Start();
}

void Driver::ShiftClock(double seconds) { clockShift += std::llround(seconds * WallClock::ticksPerSecond); }

void Driver::Step(int count) {
    Start();
    for (int i = 0; i < count; ++i) {
        // Counted first, so that the clock already shows the new time while the frame runs.
        ++frames;
        const auto begun = std::chrono::steady_clock::now();
        application->Step(frameTime);
        if (afterFrame)
            afterFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
    }
}

void Driver::Play(float seconds) { Step(FramesIn(seconds)); }

bool Driver::PlayUntil(const std::function<bool()>& condition, float seconds) {
    Start();
    // The condition is checked before the first frame and again after the last, so 0 seconds is a
    // plain check.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::HoldStick(Vector2 value) { Input::FeedDirection(value); }

void Driver::Stick(Vector2 value, float seconds) {
    Start();
    HoldStick(value);
    Play(seconds);
    // Fed after the last frame, so the game sees the release in the next one played.
    HoldStick({});
}

Vector2 Driver::ScreenPointOf(Object& target) {
    if (!target.IsActive()) throw DataError(target.Path() + " is not active");
    std::optional<Vector2> point = Interface::ScreenCenterOf(target);
    if (!point && Camera::Main()) point = Camera::Main()->WorldToScreenPoint(target.Position());
    // Clamping changes a point that lies outside, so the comparison fails for it; one on the edge
    // still counts.
    if (!point || *point != glm::clamp(*point, Vector2(0), Vector2(Screen::Size()))) {
        throw DataError(target.Path() + " is not on the screen");
    }
    return *point;
}

void Driver::Tap(Object& target) { TapAt(ScreenPointOf(target)); }

// A drag of no length and no time: one frame pressed, one released.
void Driver::TapAt(Vector2 point) { Drag(point, point, 0); }

void Driver::Drag(Vector2 from, Vector2 to, float seconds) {
    Start();
    Input::FeedPress(Input::mouseFinger, from);
    Step();
    const int moves = FramesIn(seconds);
    for (int move = 1; move <= moves; ++move) {
        // Ends exactly on `to`. With no moves the loop is skipped, and nothing is divided by 0.
        Input::FeedMove(Input::mouseFinger, Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
        Step();
    }
    Input::FeedRelease(Input::mouseFinger, to);
    Step();
}

void Driver::PressKey(std::string_view name, float seconds) {
    const Key key = KeyNamed(name);
    Start();
    Input::FeedKey(key, true);
    // At least one frame, or the key would be up again before the game saw it down.
    Step(std::max(FramesIn(seconds), 1));
    Input::FeedKey(key, false);
    Step();
}

void Driver::SetScreenSize(Vector2Int size) {
    screenSize = size;
    if (!application) return;
    Screen::SetSize(size);
    Step();
}

Graphics& Driver::GetGraphics() {
    if (!surface) surface = std::make_unique<Surface>(Surface::Kind::Offscreen);
    return surface->GetGraphics();
}

void Driver::Screenshot(const std::string& file) { GetGraphics().Capture().SavePng(file); }

Json MixFigures() {
    const Audio::Figures figures = Audio::MixFigures();
    return Json::Members{{"seconds", figures.seconds},
                         {"peak", figures.peak},
                         {"rms", figures.rms},
                         {"loudestRms", figures.loudestRms},
                         {"clipped", figures.clipped},
                         {"clicks", figures.clicks},
                         {"longestSilence", figures.longestSilence},
                         {"mostVoices", figures.mostVoices},
                         {"limitedSeconds", figures.limitedSeconds}};
}

}  // namespace scrap
