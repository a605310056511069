/*
 * Bakes a small street into a walkable mesh and checks path, sample and ray queries on it, then
 * agents that walk it. The constructor registers the tile and the street and loads the scene
 * before a test body runs. Most expected positions come from geometry: the mesh keeps about 0.4
 * away from walls and outer edges, so the house side at x 2 gives 2.4 and the tile edge at z 6
 * gives 5.6. Agents move while Step or Play advances frames, and ExpectArrived checks that they
 * have come to a full stop.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

/// Three tiles in a row along X, with a house on the first, and a ramp up to a terrace on the last.
constexpr auto street = R"({"objects": [
    {"components": {"NavSurface": {"floorLayers": ["Ground"]}}},
    {"prefab": "tile"},
    {"name": "Middle", "prefab": "tile", "position": [12, 0, 0]},
    {"prefab": "tile", "position": [24, 0, 0]},
    {"position": [0, 1.5, 0], "layer": "Building", "components": {"BoxCollider": {"size": [4, 3, 4]}}},
    {"position": [28, 0.5, 4], "layer": "Ground", "components": {"BoxCollider": {"size": [4, 1, 4]}}},
    {"position": [24.05, 0.42, 4], "rotation": [0, 0, 14], "layer": "Ground", "components": {"BoxCollider": {"size": [4.2, 0.1, 3]}}},
    {"position": [10, 0, 0], "components": {"BoxCollider": {"size": [1, 3, 12], "baked": false}}},
    {"position": [12, 0, 0], "components": {"BoxCollider": {"size": [1, 3, 12], "trigger": true}}},
    {"position": [14, 0, 0], "components": {"BoxCollider": {"size": [1, 3, 12]}, "RigidBody": {"kinematic": true}}}]})";

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // Both entries must be in place before the load, since the street names the tile as a
        // prefab. The box is 1 high and centred at -0.5, which puts the ground at y 0.
        Content::Put("tile",
                     R"({"layer": "Ground", "components": {"BoxCollider": {"size": [12, 1, 12], "center": [0, -0.5, 0]},
            "NavObstacle": {"enabled": false, "size": [12, 10, 12], "center": [0, 4, 0]}}})");
        Content::Put("street", street);
        Finish(Scenes::LoadAdditive("street"));
    }

    // Swaps the two components, so that a closed tile has an obstacle and no ground collider, and
    // an open one the reverse. The obstacle starts disabled, which matches the open state.
    static void CloseMiddle(bool closed) {
        const Object& tile = *Scenes::FindObject("Middle");
        tile.RequireComponent<NavObstacle>().SetEnabled(closed);
        tile.RequireComponent<Collider>().SetEnabled(!closed);
    }

    static NavAgent& Agent(Vector3 position) {
        Object& object = Spawn(R"({"components": {"NavAgent": {}}})");
        object.SetPosition(position);
        return object.RequireComponent<NavAgent>();
    }

    static void ExpectAt(Vector3 point, Vector3 expected, float tolerance) {
        EXPECT_LE(Distance(point, expected), tolerance) << point.x << " " << point.y << " " << point.z;
    }

    // Being near the place is not enough: the path must be gone, and the remaining distance and
    // the velocity must be exactly zero.
    static void ExpectArrived(const NavAgent& agent, Vector3 place, float tolerance = 0.05f) {
        ExpectAt(agent.Position(), place, tolerance);
        EXPECT_FALSE(agent.HasPath());
        EXPECT_EQ(agent.RemainingDistance(), 0);
        EXPECT_EQ(agent.Velocity(), Vector3(0));
    }
};

TEST_F(NavigationTest, PathsGoRoundSceneryAndStraightThroughWhatIsNotBaked) {
    // Two corners mean a straight line. It crosses the boxes at x 10, 12 and 14, which are
    // unbaked, a trigger and on a kinematic body, so none of them may cut the mesh.
    EXPECT_EQ(Navigation::PathCorners({4, 0, 5}, {29, 0, -5}).size(), 2u);
    const auto corners = Navigation::PathCorners({-4, 0, 0.5f}, {20, 0, 0});
    ASSERT_GE(corners.size(), 4u);
    EXPECT_LE(corners.size(), 6u);
    // Starting at z 0.5 makes the side of the house with positive z the shorter way round, so the
    // first bend is just past its corner at z 2.
    EXPECT_NEAR(corners[1].z, 2.3f, 0.35f);
    ExpectAt(corners.back(), {20, 0, 0}, 0.01f);
    EXPECT_TRUE(Navigation::PathCorners({0, 0, 50}, {20, 0, 0}).empty());
}

TEST_F(NavigationTest, SamplesLieOnTheGroundNeverInOrOnABuilding) {
    ExpectAt(Navigation::Sample({8, 2, 1}, 5).value(), {8, 0, 1}, 0.001f);
    // The point lies on the roof, 3 high. The nearest ground is past the side at x 2, as x is
    // already 0.5 that way.
    ExpectAt(Navigation::Sample({0.5f, 3, 0}, 100).value(), {2.4f, 0, 0}, 0.25f);
    ExpectAt(Navigation::Sample({12, 0, 60}, 100).value(), {12, 0, 5.6f}, 0.25f);
    // The mesh ends near z 5.6, which is 5.4 away and so out of reach of a radius of 5.
    EXPECT_FALSE(Navigation::Sample({12, 0, 11}, 5));
}

TEST_F(NavigationTest, RaysStopAtEdgesAndVerticalOnesAreFree) {
    ExpectAt(Navigation::Raycast({20, 0, 0}, {0, 0, 0}).value(), {2.4f, 0, 0}, 0.25f);
    // No value means that nothing was hit: this ray ends at x 4, before the house margin at 2.4.
    EXPECT_FALSE(Navigation::Raycast({20, 0, 0}, {4, 0, 0}));
    EXPECT_FALSE(Navigation::Raycast({20, 0, 0}, {20, 100, 0}));
    // The origin is under the house and off the mesh, so even a vertical ray counts as blocked
    // there.
    EXPECT_TRUE(Navigation::Raycast({0, 0, 0}, {0, 100, 0}));
}

TEST_F(NavigationTest, AnAgentWaitsWhileStoppedThenWalksRoundTheHouseAndUpTheRamp) {
    NavAgent& agent = Agent({-4, 0.7f, 0});
    agent.SetStopped(true);
    agent.SetDestination({28, 1, 4});
    Play(1);
    // The agent was placed at y 0.7 and has dropped to the ground, though it may not walk yet.
    ExpectAt(agent.Position(), {-4, 0, 0}, 0.001f);
    // The path is already known while stopped. The straight line alone is about 32.2 long (32
    // along x, 4 along z).
    EXPECT_GT(agent.RemainingDistance(), 32);
    agent.SetStopped(false);
    Play(5);
    EXPECT_NEAR(Length(agent.Velocity()), agent.speed, 0.01f);
    EXPECT_LT(AngleBetween(agent.GetObject().Forward(), agent.Velocity()), 5);
    Play(5.5f);
    ExpectArrived(agent, {28, 1, 4});
}

TEST_F(NavigationTest, AClosedTileEndsThePathAndOpeningItLetsAWalkingAgentThrough) {
    CloseMiddle(true);
    NavAgent& agent = Agent({4, 0, 0});
    agent.SetDestination({22, 0, 0});
    Play(2);
    // With the middle tile closed the goal cannot be reached, so the agent walks to the edge of
    // the first tile, x 6 less the margin, and counts as arrived.
    ExpectArrived(agent, {5.6f, 0, 0}, 0.25f);
    EXPECT_FALSE(Agent({12, 0, 0}).IsOnMesh());

    agent.Warp({-4, 0, -4});
    agent.stoppingDistance = 2;
    agent.SetDestination({22, 0, -4});
    Play(1);
    // The tile opens while the agent is still on its way. No new order is given, so the agent must
    // extend its path by itself.
    CloseMiddle(false);
    Play(7);
    // The goal at x 22 less the stopping distance of 2 gives x 20.
    ExpectArrived(agent, {20, 0, -4}, 0.15f);
}

TEST_F(NavigationTest, ShovesStayOnTheMeshAndADisabledAgentTakesNoOrders) {
    NavAgent& agent = Agent({4, 0, 0});
    agent.Move({-3, 2, 0});
    // The shove would end at x 1, inside the house, so it stops at the margin. Its upward part has
    // no effect.
    ExpectAt(agent.Position(), {2.4f, 0, 0}, 0.25f);
    agent.SetDestination({20, 0, 0});
    // Disabling drops the order given before, and the shove and order that follow are ignored, so
    // the agent is still at x 2.4 once it is enabled again.
    agent.SetEnabled(false);
    agent.Move({3, 0, 0});
    agent.SetDestination({20, 0, 0});
    agent.SetEnabled(true);
    Play(1);
    ExpectArrived(agent, {2.4f, 0, 0}, 0.25f);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndACrowdWithOneGoalComesToRest) {
    NavAgent& east = Agent({6, 0, 0});
    NavAgent& west = Agent({18, 0, 0});
    east.SetDestination(west.Position());
    west.SetDestination(east.Position());
    for (int frame = 0; frame < 270; ++frame) {
        Step();
        // The two swap places along one line, so they must step aside to keep this distance in
        // every frame.
        ASSERT_GT(Distance(east.Position(), west.Position()), 0.55f);
    }
    ExpectArrived(east, {18, 0, 0});
    ExpectArrived(west, {6, 0, 0});

    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 6; ++i) crowd.push_back(&Agent({4, 0, -4}));
    for (NavAgent* agent : crowd) agent->SetDestination({12, 0, 0});
    Play(7);
    // Six agents cannot share one point. The wide tolerance lets them settle around the goal, but
    // they still have to stop completely.
    for (const NavAgent* agent : crowd) ExpectArrived(*agent, {12, 0, 0}, 2.5f);
}

TEST_F(NavigationTest, OutOfViewAgentsWalkInTurnsAsFastAndStillKeepApart) {
    // The camera stands at z 50 so that the street is out of its view.
    Spawn(R"({"position": [0, 0, 50], "components": {"Camera": {}}})");
    NavAgent& east = Agent({6, 0, 0});
    NavAgent& west = Agent({18, 0, 0});
    east.SetDestination(west.Position());
    west.SetDestination(east.Position());
    int moves = 0;
    for (int frame = 0; frame < 270; ++frame) {
        const Vector3 before = east.Position();
        Step();
        moves += east.Position() != before;
        ASSERT_GT(Distance(east.Position(), west.Position()), 0.55f);
    }
    // Of 270 frames at most 68 may move the agent, about one in four. It still arrives within the
    // same 270 frames as in the test above, so its steps must be longer.
    EXPECT_LE(moves, 270 / 4 + 1);
    ExpectArrived(east, {18, 0, 0});
    ExpectArrived(west, {6, 0, 0});
}

TEST_F(NavigationTest, AnAgentOutlivesItsMeshAndFindsTheNextOne) {
    NavAgent& agent = Agent({4, 0, 0});
    agent.SetDestination({20, 0, 0});
    // The agent was spawned outside the street scene, so it stays alive when the scene unloads.
    Finish(Scenes::Unload(*Scenes::Find("street")));
    Step();
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(Navigation::Sample({4, 0, 0}, 100));
    Finish(Scenes::LoadAdditive("street"));
    // No frame runs after the load: the agent must be back on the mesh as soon as that finishes.
    EXPECT_TRUE(agent.IsOnMesh());
}

}  // namespace
}  // namespace scrap
