#include "app/Application.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Content.h"
#include "engine/serial/Record.h"
#include "engine/store/Store.h"
#include "framework/ads/OzrikApp.h"
#include "service/LocalServiceClient.h"
#include "service/ServicePanel.h"
#include "world/blockers/BlockerOpenCostData.h"
#include "world/layout/LocationFormat.h"
#include "world/layout/LocationLayout.h"

namespace scrap {
namespace {

Engine::Settings EngineSettings(const LaunchOptions& options) {
    Engine::Settings settings{.contentRoots = {options.contentFolder}, .seed = options.seed};
    for (const std::string& folder : options.overlayFolders) settings.contentRoots.push_back(folder);
    return settings;
}

Json ParseFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return Json::Parse(text.str());
}

/// The blockers' costs are written where their tiles are, in the location files, unless the configuration has its
/// own. An empty text is none, and so is one that cannot be read, which is ignored like any other.
bool HasOwnBlockerCosts(const Json& config) {
    const Json* costs = config.Find("OpenBlockerCostData");
    if (!costs || costs->IsNull()) return false;
    const std::string text = costs->IsString() ? costs->AsString() : costs->Dump();
    if (text.empty()) return false;
    try {
        BlockerOpenCostData::JsonData table;
        Record::Overwrite(text, table);
        return true;
    } catch (const DataError& error) {
        WarnOfUnreadableRemoteValue("OpenBlockerCostData", error);
        return false;
    }
}

/// A file given by name stands in for the shipped one. An unreadable file is like a service that delivers nothing:
/// the game runs on its defaults.
Json ReadRemoteConfig(const LaunchOptions& options) {
    const std::string& file = options.remoteConfigFile;
    Json config = Json::Members{};
    try {
        config = (file.empty() ? Content::Load("remote-config") : ParseFile(file)).AsObject();
    } catch (const DataError& error) {
        Log::Warning(fmt::format("The remote configuration {} is ignored: {}", file, error.what()));
    }
    if (!HasOwnBlockerCosts(config)) config["OpenBlockerCostData"] = CollectBlockerCosts();
    config.Merge(options.remoteOverrides);
    return config;
}

void TellPlayer(const char* notice) {
    Errors::Guard({}, [notice] { ServicePanel::Open(notice); });
}

}  // namespace

std::string DefaultContentFolder() {
    std::error_code unknown;
    auto folder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
    for (; folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "content/layers.json", unknown)) return folder / "content";
    }
    return "content";
}

Application::Application(const LaunchOptions& options, const std::function<void()>& prepare)
    : engine(EngineSettings(options)), isConsoleDue(options.console) {
    Log::SetVerbose(options.verbose);
    if (!options.saveFolder.empty()) {
        Store::Open(options.saveFolder);
        Log::WriteTo(std::filesystem::path(options.saveFolder) / "game.log");
    }
    // A file that cannot be read would leave the game half built, or loading for ever.
    Content::LoadAll();
    if (!options.audioFile.empty()) Audio::RecordTo(options.audioFile);
    if (prepare) prepare();
    SetService(std::make_unique<LocalServiceClient>(options.saveFolder, ReadRemoteConfig(options)));
    if (!options.scene.empty() && !Content::Exists(options.scene)) {
        throw std::runtime_error(fmt::format("there is no {}.json in {}", options.scene, options.contentFolder));
    }

    if (!Store::DamagedFile().empty()) {
        Log::Warning("The saved game was damaged and is kept as " + Store::DamagedFile().string());
        TellPlayer("ui/service/save-damaged");
    }
    AddLocationFormat();
    OzrikApp::Init();
    if (!options.scene.empty()) Scenes::Load(options.scene);
}

Application::~Application() { Store::Commit(); }

Application::LogScope::~LogScope() {
    Log::WriteTo({});
    Log::SetVerbose(false);
}

void Application::Step(float realSeconds) {
    engine.Step(realSeconds);
    AddConsoleOnceReady();
    WarnOfFailingSaves();
}

void Application::AddConsoleOnceReady() {
    if (!isConsoleDue || !Scenes::Find(mainScene)) return;
    isConsoleDue = false;
    Errors::Guard({}, [] { Prefab(consolePrefab).Instantiate(); });
}

/// Every time that saving stops, also after it had come back, but with one notice at a time.
void Application::WarnOfFailingSaves() {
    if (!Store::IsFailing()) {
        hasWarnedOfFailingSaves = false;
    } else if (!std::exchange(hasWarnedOfFailingSaves, true) && !Scenes::FindObject("SaveFailedNotice")) {
        TellPlayer("ui/service/save-failed");
    }
}

}  // namespace scrap
