/*
 * Checks how parts of a location appear: pieces are hidden, fly in from above or below, land
 * exactly where they were placed, and are combined once a tile stands. Most tests spawn a small
 * part of two pieces, hide it, build it and look at it at chosen moments of the flight. The later
 * ones open a whole tile and watch its waves, or open one that already stands. The timings belong
 * to the animations, so a change of pace there means new numbers here.
 */
#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"
#include "world/buildup/BuilderPartKinds.h"
#include "world/buildup/DropInPart.h"
#include "world/buildup/LocationBuilder.h"
#include "world/buildup/RevealSteps.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

TEST(RevealSteps, SplitsIntoEqualStepsAndARemainder) {
    struct Case {
        int count;
        float time;
        int size, fullSteps, remainder;
    };
    // A time of 0 gives steps of one, and a very short time gives a step no larger than the count:
    // 3 pieces in 0.001 s are one step of 3.
    for (const Case& split : {Case{50, 0.5f, 1, 50, 0}, Case{100, 0.5f, 3, 33, 1}, Case{50, 0.2f, 4, 12, 2},
                              Case{3, 0, 1, 3, 0}, Case{3, 0.001f, 3, 1, 0}}) {
        std::vector<int> expected(split.fullSteps, split.size);
        // The remainder is listed even when it is 0: 100 pieces in 0.5 s are 33 threes and a 1,
        // while 50 are fifty ones and a 0. Only a count of 0 gives no steps at all.
        expected.push_back(split.remainder);
        EXPECT_EQ(StepSizes(split.count, split.time), expected) << split.count << " in " << split.time;
    }
    EXPECT_TRUE(StepSizes(0, 0.5f).empty());
}

class BuildUp : public GameTest {
protected:
    // The game already runs when a test's body begins, since parts are spawned into its scene.
    BuildUp() { Start(); }

    /// A part with two pieces in the camera's view, the higher one listed first.
    template <class Part>
    static Part& SpawnPart(const std::string& type) {
        const std::string piece = R"("components": {"MeshRenderer": {}, "AnimationBuilderPart": {}})";
        return Spawn(R"({"name": "Part", "components": {")" + type + R"(": {"moveRenderers": "*"}}, "children": [
            {"name": "High", "position": [1, 2, 0], "scale": 3, )" +
                     piece + R"(}, {"name": "Low", )" + piece + "}]}")
            .template RequireComponent<Part>();
    }

    // Looks at the high piece because its place and its scale of 3 differ from the defaults, so a
    // piece that was merely reset would be noticed.
    static void ExpectBuilt() {
        EXPECT_EQ(FindObject("Part/High").Position(), Vector3(1, 2, 0));
        EXPECT_EQ(FindObject("Part/High").LocalScale(), Vector3(3));
        EXPECT_TRUE(Find<MeshRenderer>("Part/High").IsEnabled());
    }
};

TEST_F(BuildUp, EveryKindComesFromItsSideLowestFirstAndLandsInPlace) {
    // `side` is 1 for a kind that comes from above and -1 for one from below; `builds` is how
    // often OnBuild fires for one build.
    struct Case {
        const char* type;
        float side;
        int builds;
    };
    for (const Case& kind : {Case{"DecorationAnimationBulderPart", 1, 3}, Case{"GroundAnimationBulderPart", -1, 0},
                             Case{"HouseAnimationBulderPart", 1, 0}, Case{"CharacterAnimationBuilderPart", 1, 0}}) {
        SCOPED_TRACE(kind.type);
        auto& part = SpawnPart<AnimationBulderPartBase>(kind.type);
        int builds = 0;
        part.OnBuild.Subscribe(&part, [&] { ++builds; });
        part.DestroyPartImmediatly();
        EXPECT_FALSE(Find<MeshRenderer>("Part/High").IsEnabled());

        part.BuildPart();
        Object& low = FindObject("Part/Low");
        // The low piece is listed second but must reach its full size within 0.1 s, which shows
        // that the order goes by height.
        ASSERT_TRUE(PlayUntil([&] { return low.LocalScale().x == 1; }, 0.1f));
        // Multiplying by the side lets one check serve both directions: a ground piece at -60
        // gives 60. The piece rests at 0, so the distance is all flight.
        EXPECT_GT(low.Position().y * kind.side, 50);
        Play(1);
        ExpectBuilt();
        EXPECT_EQ(builds, kind.builds);
        EXPECT_EQ(part.IsBuilded(), kind.builds > 0);
        part.GetObject().Destroy();
        // The next kind spawns a part of the same name, so this one has to be gone before it is
        // looked up by path.
        Step();
    }
}

TEST_F(BuildUp, APieceOutOfViewIsShownInPlace) {
    auto& part = SpawnPart<AnimationBulderPartBase>("AnimationBulderPartBase");
    // Moves the part out of the camera's view. Four frames are too few for a flight, so a piece
    // found exactly at 500 + 1 was put there directly.
    part.GetObject().SetPosition({500, 0, 0});
    part.DestroyPartImmediatly();
    part.BuildPart();
    Step(4);
    EXPECT_EQ(FindObject("Part/High").Position(), Vector3(501, 2, 0));
    EXPECT_EQ(FindObject("Part/High").LocalScale(), Vector3(3));
}

TEST_F(BuildUp, ARevealDuringARevealLeavesNothingInTheAir) {
    auto& part = SpawnPart<AnimationBulderPartBase>("CharacterAnimationBuilderPart");
    part.BuildPart();
    Play(0.2f);
    // The pieces are still on their way at 0.2 s. Taking their current places as the goal would
    // leave them hanging there, so the second build must still end at the original ones.
    part.BuildPart();
    Play(1);
    ExpectBuilt();
}

// Records the last call to SetUsable and asks for the pace that waits for the landings. `usable`
// starts as true, so finding it false proves that the build itself switched the part off.
class WaitingPart : public DropInPart {
public:
    void Take(AnimationBuilderPart& piece) { moveRenderers.Add(piece); }

    bool usable = true;

private:
    void SetUsable(bool isUsable) override { usable = isUsable; }
    BuildPieces::Pace DropPace() const override { return BuildPieces::Pace::AwaitLandings; }
};

TEST_F(BuildUp, APartThatAwaitsItsLandingsIsUsableOnlyAfterThem) {
    Object& object = SpawnPart<AnimationBulderPartBase>("AnimationBulderPartBase").GetObject();
    auto& part = object.AddComponent<WaitingPart>();
    // The new component joins an object that already has a part, so the pieces are handed to it
    // one by one.
    for (const auto& piece : object.GetComponentsInChildren<AnimationBuilderPart>()) part.Take(*piece);
    part.DestroyPartImmediatly();
    part.BuildPart();
    // The switch has to fall between 1.9 s and 2.3 s after the build begins.
    Play(1.9f);
    EXPECT_FALSE(part.usable);
    Play(0.4f);
    EXPECT_TRUE(part.usable);
    ExpectBuilt();
}

TEST_F(BuildUp, ATileRisesWaveByWaveAndIsCombinedAfterwards) {
    const auto shownIn = [](const std::string& wave) {
        const auto& pieces = FindObject("Loc_1_3/" + wave).Children();
        // Unbuilt pieces are scaled down rather than removed, so the size tells which are shown.
        return std::ranges::count_if(pieces, [](const Object* piece) { return piece->LocalScale().x > 0.1f; });
    };
    const auto isComplete = [&](const std::string& wave) {
        return shownIn(wave) == Count(FindObject("Loc_1_3/" + wave).Children());
    };
    Find<LocationBuilder>("Loc_1_3").Open();
    // Stops in the first frame that shows a house: by then the ground must be complete and no
    // decoration begun. The next wait checks the same between houses and decoration.
    ASSERT_TRUE(PlayUntil([&] { return shownIn("Houses") > 0; }));
    EXPECT_TRUE(isComplete("Ground"));
    EXPECT_EQ(shownIn("Decoration"), 0);
    ASSERT_TRUE(PlayUntil([&] { return shownIn("Decoration") > 0; }));
    EXPECT_TRUE(isComplete("Houses"));

    // Combining must not start while the decoration may still be landing, so nothing combined may
    // exist 2.9 s after its first piece.
    Play(2.9f);
    EXPECT_FALSE(Scenes::FindObject("Loc_1_3/Scenery/Combined"));
    ASSERT_TRUE(PlayUntil([] { return Scenes::FindObject("Loc_1_3/Scenery/Combined"); }, 10));
    EXPECT_FALSE(Find<MeshRenderer>("Loc_1_3/Ground").IsEnabled());
}

TEST_F(BuildUp, OpeningATileThatStandsChangesNothing) {
    // Counts the object itself and all its descendants: one with two childless children gives 3.
    // It is a std::function because the lambda has to call itself by name.
    const std::function<int(const Object&)> countBelow = [&](const Object& object) {
        int count = 1;
        for (const Object* child : object.Children()) count += countBelow(*child);
        return count;
    };
    const auto tileCalls = [] {
        std::vector<std::string> calls = ServiceCalls();
        std::erase_if(calls, [](const std::string& call) {
            // Leaving out the first letter lets the second word match with a capital or a small
            // one.
            return call.find("tile") == std::string::npos && call.find("nterstitial") == std::string::npos;
        });
        return calls;
    };
    Play(0.5f);
    const Object& tile = FindObject("Loc_1_1");
    const int objects = countBelow(tile);
    // Taken after the start has settled, so that only calls caused by the second opening could
    // make a difference.
    const auto calls = tileCalls();

    Singleton::GetSingleton<SceneController>().OpenTile(TileKey::Loc_1_1);
    Play(5);
    EXPECT_EQ(countBelow(tile), objects);
    EXPECT_EQ(tileCalls(), calls);
}

}  // namespace
}  // namespace scrap
