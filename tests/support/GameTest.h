#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "playtest/Driver.h"

namespace scrap {

/// The real game on a temporary save, with everything of `Driver` at hand and tests/content laid over the shipped
/// content. Set `options` if need be, then `Start()`:
///
///     options.records["PlayerXP"] = R"({"level": 3})";
///     options.remoteOverrides["IsMapEnabled"] = 0;
///     Start();
///     RunScript("give Gold 5 \n stick 0 1 2");
///     EXPECT_GT(Find<PlayerController>().Position().z, 3);
///
/// Any reported error fails the test, a script's failed line too, unless the test took it with `Errors::Take`.
class GameTest : public testing::Test, protected Driver {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts with these objects, a JSON list, as the only scene.
    void StartWith(const std::string& objects);
    /// Instantiates an object description.
    static Object& Spawn(std::string_view json, Object* parent = nullptr);
    /// The calls of this run to the service, each as its line in service.jsonl.
    static std::vector<std::string> ServiceCalls();

    /// Every line of the log so far, and those of them that are warnings.
    std::vector<std::string> logLines;
    std::vector<std::string> warnings;

private:
    Log::Sink usualSink;
};

}  // namespace scrap
