/*
 * Follows objects through creation, start, update, destruction and scene changes, and checks how
 * prefabs are filled in and how mistakes are reported. HookProbe writes each hook with the name of
 * its object into the shared notes, which outlive the objects and so can tell of their end. The
 * fixture clears the notes and stores a prefab with two parameters, from which most of the tests
 * build their objects.
 */
#include "engine/core/RunLocal.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneEvent.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;

using testing::HasSubstr;

std::vector<std::string> notes;

class HookProbe : public Component {
public:
    // Content can set the fields listed here, and scene events can call Note by name; the counter
    // of updates is not listed and belongs to the code.
    static void Describe(Fields<HookProbe>& fields) {
        FIELDS(tag, other, parts, onStart, failUpdates);
        ACTIONS(Note);
    }

    void Note(const std::string& what) { notes.push_back(what + " " + GetObject().Name()); }

    std::string tag;
    Ref<HookProbe> other;
    std::vector<Ref<Object>> parts;
    SceneEvent onStart;
    bool failUpdates = false;
    int updates = 0;

private:
    void OnCreate() override { Note("create"); }
    void Start() override {
        Note("start");
        onStart.Invoke();
    }
    void Update() override {
        ++updates;
        if (failUpdates) throw std::runtime_error("broken");
    }
    void OnDestroy() override { Note(Scenes::IsShuttingDown() ? "quit" : "destroy"); }
};
REGISTER_TYPE(HookProbe);

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() {
        notes.clear();
        // The tag fills a place inside a text, so "plain" becomes "plain!". The dots after extra
        // spread a list into the children, and null adds none.
        Content::Put("prefabs/probe", R"({"params": {"tag": "plain", "extra": null},
            "components": {"HookProbe": {"tag": "${tag}!"}}, "children": [{"name": "Arm"}, "$extra..."]})");
    }

    static HookProbe& Probe(std::string_view path) { return Scenes::FindObject(path)->RequireComponent<HookProbe>(); }
};

TEST_F(LifecycleTest, AllAreCreatedThenAllStartedInAuthoredOrder) {
    Content::Put("scenes/test", R"({"objects": [
        {"name": "A", "prefab": "prefabs/probe"},
        {"name": "Off", "prefab": "prefabs/probe", "active": false},
        {"name": "B", "prefab": "prefabs/probe", "order": -1}]})");
    // Loading goes on over later frames, so nothing may be looked up before Finish returns.
    const SceneOperation load = Scenes::Load("scenes/test");
    EXPECT_FALSE(load.IsDone());
    Finish(load);
    // The order of -1 puts B ahead of A. The inactive object has no hook run until it is
    // activated.
    EXPECT_THAT(notes, ElementsAre("create B", "create A", "start B", "start A"));

    notes.clear();
    Scenes::FindObject("Off")->SetActive(true);
    // Activation creates at once, but the start waits for the next step and comes before the first
    // update in it.
    EXPECT_THAT(notes, ElementsAre("create Off"));
    Step();
    EXPECT_THAT(notes, ElementsAre("create Off", "start Off"));
    EXPECT_EQ(Probe("Off").updates, 1);
}

TEST_F(LifecycleTest, ReferencesDieAtTheEndOfTheFrameAndThenThrow) {
    const Ref<Object> destroyed = Prefab("prefabs/probe").Instantiate();
    const Ref<Object> pooled = Pool::Spawn(Prefab("prefabs/probe"), {});
    destroyed->Destroy();
    Pool::Despawn(*pooled, 0.5f);
    EXPECT_TRUE(destroyed);
    Step();
    // The new object may take the place of the destroyed one in storage; the old reference must
    // not come alive and point to it.
    Object::Create("takes the free slot");
    EXPECT_FALSE(destroyed);
    EXPECT_THROW(destroyed->Name(), std::logic_error);
    EXPECT_TRUE(pooled);
    Play(0.5f);
    EXPECT_FALSE(pooled);
}

TEST_F(LifecycleTest, ReparentingKeepsThePoseAndChangesTheScene) {
    Content::Put("scenes/town", R"({"objects": [{"name": "Boat", "position": [5, 0, 0], "rotation": 90, "scale": 2},
        {"name": "Stays", "prefab": "prefabs/probe"}]})");
    Finish(Scenes::LoadAdditive("scenes/town"));
    const Ref<Object> rider = Spawn(R"({"name": "Rider", "prefab": "prefabs/probe", "position": [1, 2, 3]})");
    // The boat is turned, scaled by 2 and 5 m away, so the local pose has to change for the world
    // pose to stay. The rider also moves to the boat's scene and goes with it when that is
    // unloaded.
    rider->SetParent(Scenes::FindObject("Boat"));
    EXPECT_NEAR(Distance(rider->Position(), {1, 2, 3}), 0, 1e-5);
    EXPECT_NEAR(rider->WorldScale().x, 1, 1e-5);
    Scenes::FindObject("Stays")->KeepAcrossScenes();

    Finish(Scenes::Unload(rider->GetScene()));
    EXPECT_FALSE(rider);
    EXPECT_EQ(notes.back(), "destroy Rider");
    RunLocal<Table<int, int>>()[1] = 1;
    Restart();
    EXPECT_EQ(notes.back(), "quit Stays");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((RunLocal<Table<int, int>>().IsEmpty()));
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnHook) {
    Spawn(R"({"name": "Street", "children": [{"name": "Bad", "components": {"HookProbe": {"failUpdates": true}}},
        {"name": "Good", "prefab": "prefabs/probe"}]})");
    Step();
    EXPECT_EQ(Probe("Good").updates, 1);
    // Exactly one report is expected, with the path of the object whose hook threw; its sibling
    // was updated in the same step.
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("Street/Bad")));
}

TEST_F(LifecycleTest, PrefabsNestAndTakeArgumentsOverridesAndReferences) {
    Spawn(R"({"name": "Root", "children": [
        {"name": "A", "prefab": "prefabs/probe", "overrides": {"Arm": null, "#Leg": {"position": [0, 1, 0]}},
         "args": {"tag": "own", "extra": [{"name": "Leg"}, {"name": "Foot"}]},
         "components": {"HookProbe": {"other": "#B", "parts": "*",
                                      "onStart": [{"on": "../B", "call": "HookProbe.Note", "with": "called"}]}}},
        {"name": "B", "prefab": "prefabs/probe"}]})");
    Step();
    EXPECT_EQ(Probe("A").tag, "own!");
    EXPECT_EQ(Probe("B").tag, "plain!");
    EXPECT_EQ(Probe("A").other, &Probe("B"));
    EXPECT_THAT(Probe("A").parts, ElementsAre(Scenes::FindObject("Leg"), Scenes::FindObject("Foot")));
    EXPECT_EQ(Scenes::FindObject("Leg")->Position().y, 1);
    EXPECT_THAT(notes, testing::Contains("called B"));
}

TEST_F(LifecycleTest, MistakesInContentNameFilePathAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"HookProbe": {"tga": ""}})", "prefabs/bad: bad/Part: HookProbe: tga: no such field"},
        {R"("components": {"HookProbe": {"tag": 3}})", "bad/Part: HookProbe: tag: expected a text, found 3"},
        {R"("components": {"HookProbe": {"other": "#Nobody"}})", "other: there is no object \"#Nobody\""},
        {R"("components": {"Nothing": {}})", "bad/Part: Nothing: no such component"},
        {R"("prefab": "prefabs/probe", "args": {"tga": 1})",
         "prefabs/bad: prefabs/probe: there is no parameter \"tga\""},
    };
    for (const auto& [members, message] : cases) {
        Restart();
        // Replaces the fixture's prefab by one without parameters, so the last case passes an
        // argument that nothing declares.
        Content::Put("prefabs/probe", "{}");
        Content::Put("prefabs/bad", std::string(R"({"children": [{"name": "Part", )") + members + "}]}");
        Prefab("prefabs/bad").Instantiate();
        // Instantiate does not throw for these mistakes; they arrive as reports, one for each
        // case, that lead from the file down to the field.
        EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace scrap
