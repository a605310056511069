/*
 * Parses the options, settles the save folder and runs frames until the window's input ends the
 * loop. Standard exceptions from the game end as a line on stderr, an error box and exit code 1.
 */
#include <fmt/core.h>

#include <random>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Window.h"

using namespace scrap;

namespace {

constexpr const char* title = "Scrapside";

void Play(const LaunchOptions& options) {
    // Declared before the application, so that it is destroyed after it. It stays empty until the
    // constructor calls the lambda, and the loop below relies on that call.
    std::optional<Window> window;
    Application application(options, [&window] {
        window.emplace(title);
        Audio::OpenDevice();
    });
    FrameLimiter limiter;
    while (window->ReadInput()) {
        application.Step(limiter.WaitForNextFrame());
        window->Draw();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the place of the fixed default seed, so that runs differ.
    LaunchOptions options{.seed = std::random_device()()};
    CommandLine commandLine("scrapside", "Empty the trash cans, craft, fight, and take the city tile by tile.");
    commandLine.AddLaunchOptions(options);
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    try {
        // An empty folder would keep the saved game in memory only.
        if (options.saveFolder.empty()) options.saveFolder = UserDataFolder("scrapside");
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "scrapside: {}\n", error.what());
        ShowErrorBox(fmt::format("{} cannot run", title), error.what());
        return 1;
    }
}
