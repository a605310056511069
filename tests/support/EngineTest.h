#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Content.h"

namespace scrap {

/// A running engine with the shipped content at hand and no scene loaded. Any reported error fails
/// the test, unless the test took it with `Errors::Take`.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1.0f / 60;

    EngineTest() { Restart(); }
    ~EngineTest() override {
        engine.reset();
        EXPECT_THAT(Errors::Take(), testing::IsEmpty());
    }

    void Restart() {
        engine.reset();
        engine.emplace(Engine::Settings{{"content", "tests/content"}});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(frameTime);
    }
    void Play(float seconds) { Step(RoundToInt(seconds / frameTime)); }

    /// Instantiates an object description.
    static Object& Spawn(std::string_view json, Object* parent = nullptr) {
        return Prefab::FromJson(Json::Parse(json)).Instantiate(parent);
    }

    void Finish(const SceneOperation& operation) {
        while (!operation.IsDone()) Step();
    }

    std::optional<Engine> engine;
};

}  // namespace scrap
