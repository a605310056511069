/*
 * Checks the order of the stages within one frame. A probe component writes a line into a shared
 * list from each hook, from a delayed call and from a routine, and the test compares the list
 * after a single step of the engine.
 */
#include <algorithm>

#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

std::vector<std::string> stages;

/// Notes the stages of a frame as they reach it.
class StageProbe : public Component {
public:
    static void Describe(Fields<StageProbe>&) {}

    void Arm() {
        // Asked for in roughly the reverse of the order in which they must run. Destruction waits
        // for the end of the frame, so the rest still happens.
        GetObject().Destroy();
        StartRoutine(NoteAfterAWait());
        CallAfter(0, [] { stages.push_back("delayed call"); });
    }

private:
    void FixedUpdate() override { stages.push_back("fixed update"); }
    void Update() override { stages.push_back("update"); }
    void LateUpdate() override { stages.push_back("late update"); }
    void OnDestroy() override { stages.push_back("destruction"); }

    Routine NoteAfterAWait() {
        co_await Seconds(0);
        stages.push_back("routine");
    }
};
REGISTER_TYPE(StageProbe);

using FrameOrderTest = EngineTest;

TEST_F(FrameOrderTest, StagesRunInTheirOrderWhicheverWasAskedForFirst) {
    StageProbe& probe = Spawn(R"({"name": "Probe", "components": {"StageProbe": {}}})").RequireComponent<StageProbe>();
    Step();
    stages.clear();
    probe.Arm();

    const float longerThanAFixedStep = 0.05f;
    engine->Step(longerThanAFixedStep);
    // A long frame can hold several fixed steps. Only neighbouring repeats are merged, so a stage
    // that came back later would still show.
    stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
    EXPECT_THAT(stages, testing::ElementsAre("fixed update", "update", "delayed call", "routine", "late update",
                                             "destruction"));
}

}  // namespace
}  // namespace scrap
