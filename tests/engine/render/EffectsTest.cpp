/*
 * Checks particle effects and trails by what they would draw and how long they last. Drawn
 * collects the particles from the quads that an effect builds, without a renderer, and tests
 * compare their number and places after letting time pass. Expected counts follow from burst, rate
 * and lifetime.
 */
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

class EffectsTest : public EngineTest {
protected:
    // The text is pasted between the component's braces, so it must be a list of JSON members
    // without braces of its own.
    static ParticleSystem& Effect(const std::string& fields) {
        return Spawn(R"({"components": {"ParticleSystem": {)" + fields + "}}}").RequireComponent<ParticleSystem>();
    }

    /// The centres of the particles that a frame drawn now would show.
    static std::vector<Vector3> Drawn(ParticleSystem& effect) {
        std::vector<Vector3> centres;
        effect.BuildQuads(effect.GetObject().WorldMatrix(), noRotation, [&](const DrawStyle&, const auto& quad) {
            // Corners 0 and 2 lie opposite each other, so their midpoint is the centre.
            centres.push_back((quad[0].position + quad[2].position) / 2.0f);
        });
        return centres;
    }
};

TEST_F(EffectsTest, ABurstComesOnceAPlayAndReplayingKeepsTheParticlesInTheAir) {
    ParticleSystem& effect =
        Effect(R"("duration": 0.5, "playOnEnable": false, "emitters": [{"burst": 5, "lifetime": 1}])");
    EXPECT_EQ(Drawn(effect).size(), 0u);
    effect.Play();
    EXPECT_EQ(Drawn(effect).size(), 5u);
    Play(0.7f);
    // The duration of 0.5 is over but the particles live for 1 second, so the burst is still there
    // and has not come twice.
    EXPECT_EQ(Drawn(effect).size(), 5u);
    effect.Play();
    // The five old particles stay in the air beside the five new ones.
    EXPECT_EQ(Drawn(effect).size(), 10u);
    Play(1.6f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Drawn(effect).size(), 0u);
}

TEST_F(EffectsTest, ALoopLooksTheSameAfterGoingUnseenAndRunsOutWhenStopped) {
    ParticleSystem& effect = Effect(R"("loop": true, "emitters": [{"rate": 10, "lifetime": 1}])");
    Play(30.05f);
    // A rate of 10 and a lifetime of 1 keep ten alive. The extra 0.05 seconds puts the count
    // midway between two emissions, which are 0.1 apart.
    EXPECT_EQ(Drawn(effect).size(), 10u);
    effect.Stop();
    Play(0.5f);
    // Nothing new has come for half a lifetime, so half of them are left.
    EXPECT_EQ(Drawn(effect).size(), 5u);
    effect.Clear();
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(EffectsTest, WorldParticlesStayBehindAndInsideTheBounds) {
    ParticleSystem& effect = Effect(R"("space": "World", "emitters": [{"burst": 20, "speed": 2, "gravity": 9}])");
    // Draws a frame while the object is still at the origin, so that the burst belongs there and
    // not at x 100.
    Drawn(effect);
    effect.GetObject().SetPosition({100, 0, 0});
    Play(0.5f);
    for (Vector3 centre : Drawn(effect)) {
        // At speed 2 a particle gets about 1 unit away in half a second.
        EXPECT_LT(centre.x, 2);
        EXPECT_TRUE(effect.WorldBounds().Contains(centre));
    }
}

TEST_F(EffectsTest, DrawingLeavesTheGamesRandomNumbersAlone) {
    // A copy of the game's stream. If drawing took even one number from the original, the two
    // would differ below.
    RandomStream untouched = Random();
    EXPECT_FALSE(Drawn(Prefab("prefabs/effects/explosion").InstantiateAs<ParticleSystem>()).empty());
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(EffectsTest, ATrailFadesOutOnceItStopsEmitting) {
    Object& object = Spawn(R"({"components": {"TrailRenderer": {"time": 0.25}}})");
    auto& trail = object.RequireComponent<TrailRenderer>();
    object.TweenPosition({20, 0, 0}, 2).SetEase(Ease::Linear);
    Play(1);
    // The object moves 10 units a second, so 0.25 seconds of trail are about 2.5 long.
    EXPECT_NEAR(trail.WorldBounds().Size().x, 2.5f, 1);
    trail.SetEmitting(false);
    // Longer than the trail's time, so the old points run out. The object is still moving and must
    // add no new ones.
    Play(0.3f);
    EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace scrap
