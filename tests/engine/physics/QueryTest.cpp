/*
 * Checks ray, sweep and overlap queries against a row of four colliders along z, then the shape
 * tests beneath against a slow but simple calculation. The scene tests query right after a change,
 * without stepping the engine, so results must follow the objects as they are at that moment. The
 * last test needs no scene and builds its shapes from a seeded random stream.
 */
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;

// Keeps the order of the hits, so that tests can check sorting as well as content.
std::vector<std::string> NamesOf(const std::vector<PhysicsHit>& hits) {
    std::vector<std::string> names;
    for (const PhysicsHit& hit : hits) names.push_back(hit.collider->GetObject().Name());
    return names;
}

class QueryTest : public EngineTest {
protected:
    Object& row = Spawn(R"({"children": [
        {"name": "Wall", "position": [0, 0, 10], "layer": "Building", "components": {"BoxCollider": {"size": [4, 4, 2]}}},
        {"name": "Post", "position": [0.9, 0, 6], "components": {"CapsuleCollider": {}}},
        {"name": "Zone", "position": [0, 0, 3], "components": {"SphereCollider": {"trigger": true}}},
        {"name": "Start", "components": {"BoxCollider": {}}}]})");
    // The direction has length 2 on purpose: distances must come out in world units, not in
    // multiples of it.
    const Ray ahead{Vector3(0), {0, 0, 2}};
};

TEST_F(QueryTest, ARayFindsTheNearestWantedColliderAsItStandsNow) {
    // The ray begins inside Start, which is passed over. The sphere of Zone begins at 3 - 0.5.
    EXPECT_NEAR(Physics::Raycast(ahead)->distance, 2.5f, 1e-3f);
    row.Find("Wall")->SetPosition({0, 0, 50});
    const auto solid = Physics::Raycast(ahead, infinity, {}, Triggers::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_LT(Distance(solid->point, {0, 0, 49}), 1e-3f);
    EXPECT_EQ(solid->normal, -Axis::forward);
    // The wall's face is now at z 49, one unit beyond the reach of 48.
    EXPECT_FALSE(Physics::Raycast(ahead, 48, LayerMask::Only(Layer::Named("Building"))));
}

TEST_F(QueryTest, ASweptSphereFindsEverythingInOrderWithWhatItStartsIn) {
    const auto hits = Physics::SweepSphere(ahead, 0.5f);
    ASSERT_THAT(NamesOf(hits), ElementsAre("Start", "Zone", "Post", "Wall"));
    EXPECT_EQ(hits[0].distance, 0);
    // The two radii add up to 1 and Post is 0.9 off the line, so they touch sqrt(1 - 0.81), about
    // 0.44, before z 6.
    EXPECT_NEAR(hits[2].distance, 6 - std::sqrt(1 - 0.81f), 1e-3f);
    // Now the radii add up to 0.8, which misses Post, and the wall at 9 - 0.3 is beyond 8.
    EXPECT_THAT(NamesOf(Physics::SweepSphere(ahead, 0.3f, 8)), ElementsAre("Start", "Zone"));
}

TEST_F(QueryTest, AnOverlapFindsEnabledCollidersOnly) {
    row.Find("Post")->RequireComponent<Collider>().SetEnabled(false);
    // Zone's surface is 2.5 away and inside the radius, while the wall's face at 3 is just outside
    // it.
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 6}, 2.9f), ElementsAre(row.Find("Zone")->GetComponent<Collider>()));
}

/// Projecting a point back and forth between two convex shapes closes in on their distance.
float DistanceByProjection(const Shape& a, const Shape& b) {
    Vector3 point = a.center;
    for (int i = 0; i < 2000; ++i) point = a.ClosestPoint(b.ClosestPoint(point));
    return Distance(point, b.ClosestPoint(point));
}

TEST_F(QueryTest, OverlapsAndGapsOfAllShapePairsAgreeWithBruteForce) {
    // A fixed seed repeats the same cases in each run, so a reported case number can be found
    // again.
    RandomStream random(7);
    const auto between = [&](float low, float high) {
        return Vector3{random.Range(low, high), random.Range(low, high), random.Range(low, high)};
    };
    const auto anyShape = [&](int kind) {
        const Vector3 center = between(-1.2f, 1.2f);
        const Quaternion rotation = FromEuler(between(0, 360));
        const Vector3 size = between(0.3f, 3);
        if (kind == 0) return Shape::Sphere(center, size.x / 3);
        return kind == 1 ? Shape::Capsule(center, rotation, size.x / 6, size.y) : Shape::Box(center, rotation, size);
    };
    for (int i = 0; i < 450; ++i) {
        // The two indices go through all nine ordered pairs of kinds, 50 times each in 450 cases.
        const Shape a = anyShape(i % 3);
        const Shape b = anyShape(i / 3 % 3);
        const float distance = DistanceByProjection(a, b);
        // Skips near misses, where the projection may not have closed in enough to tell a touch
        // from a narrow gap.
        if (distance > 1e-5f && distance < 0.02f) continue;
        EXPECT_EQ(Overlap(a, b), distance < 0.02f) << "case " << i;
        // Gaps are compared just for a sphere or capsule as the first shape. The second may be a
        // box.
        if (a.kind == Shape::Kind::Box) continue;
        // The gap can be negative when shapes overlap, whereas the projected distance stops at 0.
        EXPECT_NEAR(std::max(GapBetween(a, b).distance, 0.0f), distance, 5e-3f) << "case " << i;
    }
}

}  // namespace
}  // namespace scrap
