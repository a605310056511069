/*
 * Ties a test to the log and the error list while the game runs. The constructor swaps in a sink
 * that records the lines; the destructor quits the game while that sink still listens, then
 * restores the earlier one and turns errors left over into failures.
 */
#include "support/GameTest.h"

#include "engine/core/Errors.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Content.h"
#include "service/LocalServiceClient.h"

namespace scrap {

GameTest::GameTest() {
    options.overlayFolders = {"tests/content"};
    usualSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
}

GameTest::~GameTest() {
    Quit();
    Log::SetSink(usualSink);
    for (const std::string& error : Errors::Take()) ADD_FAILURE() << error;
}

void GameTest::StartWith(const std::string& objects) {
    Quit();
    options.scene = "scenes/test";
    // Chains onto whatever the test prepared before; the scene is put last, so it wins over an
    // earlier one of that name.
    options.prepare = [objects, earlier = options.prepare] {
        if (earlier) earlier();
        Content::Put("scenes/test", R"({"objects": )" + objects + "}");
    };
    Start();
}

Object& GameTest::Spawn(std::string_view json, Object* parent) {
    return Prefab::FromJson(Json::Parse(json)).Instantiate(parent);
}

std::vector<std::string> GameTest::ServiceCalls() {
    std::vector<std::string> lines;
    for (const Json& call : LocalService().Calls()) lines.push_back(call.Dump());
    return lines;
}

}  // namespace scrap
