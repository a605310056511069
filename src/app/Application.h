#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/serial/Json.h"

namespace scrap {

/// The content folder that lies nearest above the program.
std::string DefaultContentFolder();

struct LaunchOptions {
    /// Empty keeps the saved game in memory only.
    std::string saveFolder;
    std::string contentFolder = DefaultContentFolder();
    /// Their files hide those of the same name in the content folder.
    std::vector<std::string> overlayFolders;
    /// Empty starts with no scene.
    std::string scene = "scenes/boot";
    /// Empty takes remote-config.json of the content.
    std::string remoteConfigFile;
    /// Merged over the remote configuration.
    Json remoteOverrides = Json::Members{};
    bool console = false;
    /// Prints the log's info lines on stderr too.
    bool verbose = false;
    /// Empty records no sound.
    std::string audioFile;
    std::uint64_t seed = 1;
};

/// One run of the game, with or without a window: the engine, the saved game, the service and the first scene.
class Application {
public:
    static constexpr const char* mainScene = "scenes/main";
    static constexpr const char* consolePrefab = "ui/console";

    /// `prepare` runs once the engine and the store are there, before any of the game. Throws with one plain line
    /// when the game cannot start.
    explicit Application(const LaunchOptions& options, const std::function<void()>& prepare = {});
    ~Application();

    /// Plays one frame, all but the drawing.
    void Step(float realSeconds);

private:
    void AddConsoleOnceReady();
    void WarnOfFailingSaves();

    /// Puts the log back as it was when the run ends, even when it never got going.
    struct LogScope {
        LogScope() = default;
        LogScope(const LogScope&) = delete;
        ~LogScope();
    } logScope;
    Engine engine;
    bool isConsoleDue;
    bool hasWarnedOfFailingSaves = false;
};

}  // namespace scrap
