/*
 * Plays the street scene with simulated input and judges it by object positions, particle state,
 * scales and captured pictures. The fixture starts the scene in its constructor, so a test begins
 * with it running and then alternates between input, played time and expectations. Where the exact
 * frame of an event does not matter, PlayUntil waits for a condition within a time limit.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/GameTest.h"

namespace scrap {
namespace {

class StreetScene : public GameTest {
protected:
    StreetScene() {
        options.scene = "scenes/street";
        Start();
    }

    /// The share of the pixels that are clearly darker in `picture` than in `other`.
    static float DarkerShare(const Bitmap& picture, const Bitmap& other) {
        constexpr int clearly = 25;
        int darker = 0;
        // The bounds come from `picture` alone, so both bitmaps must have the same size.
        for (int y = 0; y < picture.Height(); ++y) {
            // Green stands in for brightness. With the margin of 25, a green of 100 counts as
            // darker than 126 but not as darker than 125.
            for (int x = 0; x < picture.Width(); ++x) darker += picture.At(x, y).g + clearly < other.At(x, y).g;
        }
        return static_cast<float>(darker) / static_cast<float>(picture.Width() * picture.Height());
    }
};

TEST_F(StreetScene, TheRunnerSetsOffTheFinishLineAndStopsAtTheHouse) {
    const Object& panel = FindObject("Panel");
    const Object& foot = FindObject("Runner/FootL");
    const ParticleSystem& confetti = Find<ParticleSystem>("Confetti");
    EXPECT_FALSE(confetti.IsPlaying());

    HoldStick({0, 1});
    // Measured from the runner, so that the swing of the foot counts and not the distance run.
    EXPECT_TRUE(PlayUntil([&] { return foot.Position().z - FindObject("Runner").Position().z > 0.25f; }, 1));
    ASSERT_TRUE(PlayUntil([&] { return confetti.IsPlaying(); }, 2));
    EXPECT_NEAR(FindObject("Runner").Position().z, 6.1f, 0.3f);
    EXPECT_TRUE(PlayUntil([&] { return panel.LocalScale().x > 1.05f; }, 0.5f)) << "the panel overshoots";

    Play(3);
    EXPECT_EQ(panel.LocalScale(), Vector3(1));
    EXPECT_NEAR(FindObject("Runner").Position().z, 13.8f, 0.1f);
}

TEST_F(StreetScene, TheWalkerGoesRoundTheCrates) {
    const Object& walker = FindObject("Walker");
    float closest = infinity;
    // The condition is also the probe: while it is polled, it keeps the smallest distance to the
    // crates seen on the way.
    const auto hasArrived = [&] {
        closest = std::min(closest, Distance(walker.Position(), FindObject("Crates").Position()));
        return Distance(walker.Position(), FindObject("Goal").Position()) < 0.3f;
    };
    EXPECT_TRUE(PlayUntil(hasArrived, 6));
    EXPECT_GT(closest, 1);
}

TEST_F(StreetScene, IsDrawnOffscreenWithShadows) {
    Stick({0, 1}, 1.3f);
    Play(0.4f);
    const Bitmap shadowed = GetGraphics().Capture();
    Quality::SetLevel(Quality::lowestLevel);
    // No time is played between the captures, so the quality level is what differs. The lower
    // bound asks for visible shadows, the upper one for a picture that is otherwise about as
    // bright.
    EXPECT_THAT(DarkerShare(shadowed, GetGraphics().Capture()), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.3f)));
}

}  // namespace
}  // namespace scrap
