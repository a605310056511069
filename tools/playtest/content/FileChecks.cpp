#include "engine/audio/SoundRecipe.h"
#include "engine/core/Errors.h"
#include "engine/render/Model.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Content.h"
#include "playtest/Driver.h"
#include "playtest/content/ContentCheck.h"

namespace scrap {
namespace {

template <class Check>
void CheckEach(const std::vector<std::string>& names, Check check) {
    for (const std::string& name : names) {
        try {
            check(name);
        } catch (const std::exception& error) {
            Errors::Report(name + ": " + error.what());
        }
    }
}

/// A file of data/ is one asset, or has one in each member.
void LoadAssetsOf(const std::string& file) {
    const std::string name = file.substr(file.find('/') + 1);
    const Json& json = Content::Load(file);
    if (json.Find("type")) {
        Assets::Load(name);
        return;
    }
    for (const auto& [member, value] : json.AsObject()) {
        if (value.Find("type")) Assets::Load(name + "/" + member);
    }
}

void CheckFiles(Driver&, ContentSurvey& survey, Json&) {
    CheckEach({"remote-config"}, Content::Load);
    CheckEach(Content::List("data"), LoadAssetsOf);
    CheckEach(Content::List("sounds"), SoundRecipe::Load);
    CheckEach(Model::Names(), [](const std::string& name) { Model{name}; });
    for (const std::string& panel : Content::List("ui/service")) survey.AddPrefab(panel);
    if (Content::Exists(Application::consolePrefab)) survey.AddPrefab(Application::consolePrefab);
}

/// The game has come through the boot scene and runs in the main one; every other scene is loaded beside that.
void CheckScenes(Driver& driver, ContentSurvey& survey, Json&) {
    CheckEach(Content::List("scenes"), [&](const std::string& name) {
        survey.AddScene(name);
        if (name == driver.options.scene || Scenes::Find(name)) return;
        Scenes::LoadAdditive(name);
        driver.Play(0.5f);
        survey.AddLoadedObjects();
        driver.Restart();
    });
}

const ContentCheck files{"files", CheckFiles};
const ContentCheck scenes{"scenes", CheckScenes};

}  // namespace
}  // namespace scrap
