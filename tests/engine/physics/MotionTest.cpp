/*
 * Checks how things move against solid ground: a CapsuleMover that is moved by hand, and rigid
 * bodies that the simulation moves. MotionTest lays the ground, and MoverTest adds a walker whose
 * Walk helper steps the engine and then moves the capsule, frame by frame. Expected resting places
 * follow from the faces of the blocks less the radius or half width of what runs into them.
 */
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

class MotionTest : public EngineTest {
protected:
    MotionTest() {
        // The two slabs meet at z 1, with their tops at y 0, so whatever moves forward from the
        // origin crosses a seam.
        Block({0, -0.5f, -9}, {40, 1, 20});
        Block({0, -0.5f, 11}, {40, 1, 20});
    }

    static Object& Block(Vector3 center, Vector3 size, Vector3 angles = {}) {
        Object& block = Spawn(R"({"layer": "Ground", "components": {"BoxCollider": {}}})");
        // The size is applied as the object's scale, so it stretches a collider with default size.
        block.SetLocalPose(center, FromEuler(angles), size);
        return block;
    }
};

class MoverTest : public MotionTest {
protected:
    void Walk(Vector3 velocity, float seconds) {
        for (int i = 0; i < RoundToInt(seconds / frameTime); ++i) {
            Step();
            // Gravity is added as a constant velocity that does not build up from frame to frame.
            // It presses the walker to the ground even when velocity is zero.
            mover.Move((velocity + Physics::gravity) * frameTime);
        }
    }

    // Half the height equals the centre's y, so the object's position is at the capsule's feet. It
    // must be declared before mover, which is initialised from it.
    Object& walker =
        Spawn(R"({"components": {"CapsuleMover": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}}})");
    CapsuleMover& mover = walker.RequireComponent<CapsuleMover>();
};

TEST_F(MoverTest, KeepsItsPaceOverSeamsAndThroughTriggers) {
    Block({0, 1, 3}, Vector3(1)).RequireComponent<Collider>().SetTrigger(true);
    for (int i = 0; i < 60; ++i) {
        // Walks a single frame at a time, so that one hitch at the seam or in the trigger cannot
        // hide in an average.
        Walk({0, 0, 5}, frameTime);
        EXPECT_NEAR(mover.Velocity().z, 5, 0.01f);
        EXPECT_TRUE(mover.IsGrounded());
    }
    EXPECT_NEAR(walker.Position().y, 0, 0.02f);
}

TEST_F(MoverTest, SlidesAlongAWallAndRestsInACorner) {
    Block({0, 1, 2}, {20, 2, 0.1f});
    Block({5, 1, 0}, {0.1f, 2, 20}, {0, -30, 0});
    Walk({3, 0, 30}, 0.5f);
    // The wall's near face is at z 1.95, and the radius of 0.4 leaves 1.55. Sideways speed is kept
    // in full: 3 for half a second gives x 1.5.
    EXPECT_LT(Distance(walker.Position(), {1.5f, 0, 1.55f}), 0.03f);
    EXPECT_NEAR(mover.Velocity().x, 3, 0.01f);
    // Now the slanted wall blocks the way along x as well, so the walker must come to rest instead
    // of trembling between the two.
    Walk({3, 0, 3}, 2);
    EXPECT_LT(Length(mover.Velocity()), 0.01f);
    EXPECT_NEAR(walker.Position().z, 1.55f, 0.03f);
}

TEST_F(MoverTest, ClimbsLowStepsAndGentleSlopesOnly) {
    struct Case {
        float height, slope, speed;
        bool climbs;
    };
    for (const Case& c : {Case{0.1f, 0, 5, true}, Case{0.33f, 0, 5, true}, Case{0.33f, 0, 0.8f, true},
                          Case{0.45f, 0, 5, false}, Case{0, 35, 5, true}, Case{0, 60, 5, false}}) {
        // Leads from the near edge of the block's top face to its centre. Adding it puts that edge
        // at z 2 and at the case's height, whatever the slope.
        const Vector3 below = FromEuler({-c.slope, 0, 0}) * Vector3(0, -0.5f, 10);
        Object& obstacle = Block(Vector3(0, c.height, 2) + below, {4, 1, 20}, {-c.slope, 0, 0});
        walker.SetPosition(Vector3(0));
        // The time is chosen so that a free walk covers 5 units at any speed. Getting past 4.5
        // therefore means that the obstacle hardly slowed it.
        Walk({0, 0, c.speed}, 5 / c.speed);
        EXPECT_EQ(walker.Position().z > 4.5f, c.climbs) << c.height << " " << c.slope;
        EXPECT_EQ(walker.Position().y > 0.05f, c.climbs) << c.height << " " << c.slope;
        const Vector3 rest = walker.Position();
        // Gravity alone must not make the walker slide down the slope that it stands on.
        Walk({}, 1);
        EXPECT_LT(Distance(walker.Position(), rest), 0.01f) << "creeps";
        // Clears the way for the next case, which starts from the origin again.
        obstacle.SetActive(false);
    }
}

TEST_F(MoverTest, ComesFreeOfWhatAppearsInItAndStaysPutWhileDisabled) {
    Block({0.6f, 1, 0}, {2, 2, 6});
    mover.SetEnabled(false);
    Walk({1, 0, 0}, 0.1f);
    EXPECT_EQ(walker.Position(), Vector3(0));
    mover.SetEnabled(true);
    Walk({}, 0.1f);
    // The block reaches from x -0.4 to 1.6, so the shortest way out is to the left, where the
    // radius of 0.4 gives -0.8.
    EXPECT_NEAR(walker.Position().x, -0.8f, 0.02f);
}

TEST_F(MoverTest, NeitherMeetsNorIsPushedBySolidsThatLetWalkersThrough) {
    Collider& body = Block({0.6f, 1, 0}, {2, 2, 6}).RequireComponent<Collider>();
    body.blocksWalkers = false;
    Walk({}, 0.1f);
    EXPECT_NEAR(walker.Position().x, 0, 0.001f);
    Walk({4, 0, 0}, 1);
    EXPECT_NEAR(walker.Position().x, 4, 0.02f);
}

TEST_F(MotionTest, ASteeredBodyGlidesEvenlyHoldsItsTweenedTurnIgnoresItsPassengerAndStopsAtAWall) {
    Object& cart = Spawn(R"({"layer": "Vehicle", "components": {
        "RigidBody": {"friction": 0, "frozen": ["MoveY", "TurnX", "TurnY", "TurnZ"]}}, "children": [
        {"position": [0, 0.5, 0], "components": {"BoxCollider": {}}},
        {"position": [0.3, 1, 0], "layer": "Player", "components": {"CapsuleMover": {}}}]})");
    auto& body = cart.RequireComponent<RigidBody>();
    Block({0, 1, 8.5f}, {10, 2, 1});
    cart.TweenRotation({0, 90, 0}, 0.5f);
    for (int frame = 0; frame < 180; ++frame) {
        const float before = cart.Position().z;
        // The downward part must have no effect, since MoveY is frozen: the cart is expected to
        // end at y 0.
        body.SetVelocity({0, -0.2f, 4});
        Step();
        // Leaves out the first frames and those near the wall. Between them the steps must be even
        // although the cart is turning and its passenger's capsule overlaps it.
        if (frame > 2 && frame < 100) {
            EXPECT_NEAR(cart.Position().z - before, 4 * frameTime, 1e-3f) << frame;
        }
    }
    // The wall's near face is at z 8, and half the cart's box leaves 7.5.
    EXPECT_LT(Distance(cart.Position(), {0, 0, 7.5f}), 0.06f);
    EXPECT_NEAR(cart.EulerAngles().y, 90, 0.01f);

    cart.SetPosition({5, 0, -5});
    body.SetVelocity({2, 0, 0});
    body.TweenVelocity(Vector3(0), 1).SetEase(Ease::Linear);
    Play(5);
    // Slowing evenly from 2 to 0 in one second covers 1 unit, from x 5 to 6.
    EXPECT_LT(Distance(cart.Position(), {6, 0, -5}), 0.06f);
    // The cart has been at rest for about four seconds, so setting a velocity has to wake it.
    body.SetVelocity({2, 0, 0});
    Play(1);
    EXPECT_NEAR(cart.Position().x, 8, 0.1f) << "does not wake";
}

TEST_F(MotionTest, ARagdollTopplesInOnePieceComesToRestAndCanBeSwitchedOff) {
    // The parameter y is the capsule's centre. Legs keep the default and hang down from their
    // joint, while chest and head pass 0.3 to point up.
    Content::Put("limb", R"({"params": {"y": -0.3}, "components": {"RigidBody": {"kinematic": true}, "Joint": {},
        "CapsuleCollider": {"enabled": false, "radius": 0.14, "height": 0.6, "center": [0, "$y", 0]}}})");
    Object& hips = Spawn(R"({"layer": "Ragdoll", "position": [0, 0.62, 0], "components": {
        "RigidBody": {"kinematic": true, "mass": 3}, "SphereCollider": {"enabled": false, "radius": 0.2}}, "children": [
        {"prefab": "limb", "position": [-0.15, 0, 0]}, {"prefab": "limb", "position": [0.15, 0, 0]},
        {"name": "Chest", "prefab": "limb", "args": {"y": 0.3}, "components": {"RigidBody": {"releaseVelocity": [0, 2, -4]}},
         "children": [{"name": "Head", "prefab": "limb", "args": {"y": 0.3}, "position": [0, 0.6, 0]},
                      {"prefab": "limb", "position": [0.3, 0.5, 0]}]}]})");
    Spawn(R"({"layer": "Character", "components": {"CapsuleCollider": {}}})");
    // Going limp needs both halves: colliders on, so the parts meet the ground, and bodies no
    // longer kinematic, so they fall.
    const auto setLimp = [&](bool limp) {
        for (const auto& collider : hips.GetComponentsInChildren<Collider>()) collider->SetEnabled(limp);
        for (const auto& body : hips.GetComponentsInChildren<RigidBody>()) body->SetKinematic(!limp);
    };
    Object& head = *hips.FindBelow("Head");
    Play(0.5f);
    // Kinematic bodies hold the pose: hips at 0.62 plus the head's offset of 0.6.
    EXPECT_FLOAT_EQ(head.Position().y, 1.22f);

    setLimp(true);
    Play(6);
    const Vector3 rest = head.Position();
    EXPECT_NEAR(rest.y, 0.2f, 0.15f);
    // The chest's release velocity points along negative z, so the body falls that way.
    EXPECT_NEAR(rest.z, -1.5f, 1.2f);
    // Exact equality: the simulation must not stretch the joint and leave the head shifted from
    // its parent.
    EXPECT_EQ(head.LocalPosition(), Vector3(0, 0.6f, 0));
    Play(1);
    // Compared exactly, since a body at rest must not drift at all.
    EXPECT_EQ(head.Position(), rest);

    setLimp(false);
    hips.SetPosition({0, 5, 0});
    Play(0.5f);
    EXPECT_EQ(hips.Position().y, 5);
    setLimp(true);
    Play(0.2f);
    // Destroyed while it is still falling, and the engine must go on stepping without it.
    hips.Destroy();
    Play(0.2f);
}

}  // namespace
}  // namespace scrap
