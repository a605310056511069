/*
 * Renders a small scene offscreen and checks single pixels of the picture against quality levels,
 * material settings and draw lists. The fixture sets the scene up anew for each test. A test then
 * changes a level, a material or a style, and since At captures a fresh picture on each call, the
 * next check sees the change. The draw callbacks hold their styles by reference for the same
 * reason.
 */
#include "engine/platform/Surface.h"
#include "engine/render/DrawContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

/// Looks straight down on a white floor, 20 m and 100 pixels across, with a red roof hovering over its middle.
class GraphicsTest : public EngineTest {
protected:
    // Twenty metres over 100 pixels make 5 pixels a metre, so the 4 m roof covers pixels 40 to 60
    // both ways.
    GraphicsTest() {
        Screen::SetSize({100, 100});
        Content::Put("models/test", R"({"Floor": ["quad 40 40 #ffffff"], "Roof": ["block 4 .2 4 #ff0000"]})");
        Spawn(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "components": {
            "Camera": {"orthographic": true, "orthographicSize": 10}, "Environment": {"sunPitch": 45, "sunYaw": 90}}})");
        Spawn(R"({"components": {"MeshRenderer": {"model": "test/Floor"}}})");
        roof = Spawn(R"({"position": [0, 5, 0], "components": {"MeshRenderer": {"model": "test/Roof"}}})")
                   .RequireComponent<MeshRenderer>();
    }

    /// From the bottom left.
    Pixel At(int x, int y) { return surface.GetGraphics().Capture().At(x, Screen::Height() - 1 - y); }
    static bool IsRed(Pixel pixel) { return pixel.r > 200 && pixel.g < 20; }

    Surface surface{Surface::Kind::Offscreen};
    Ref<MeshRenderer> roof;
};

TEST_F(GraphicsTest, EveryLevelDrawsAndAllButTheLowestCastShadows) {
    for (int level = Quality::lowestLevel; level <= Quality::highestLevel; ++level) {
        Quality::SetLevel(level);
        EXPECT_TRUE(IsRed(At(50, 50))) << level;
        // The sun stands at 45 degrees, so the roof, 5 m up, throws its shadow 5 m sideways: 25
        // pixels, from 50 to 75. The second argument is level > 0.
        EXPECT_EQ(At(75, 50).r<At(25, 50).r - 40, level> 0) << level;
    }
    Quality::SetLevel(1);
    Screen::SetSize({100, 2000});
    EXPECT_TRUE(IsRed(At(50, 1000))) << "resolved and stretched";
}

TEST_F(GraphicsTest, MaterialsFlashFadeAndOpenAHole) {
    Material& material = roof->GetMaterial();
    material.flash = {0, 0, 1, 1};
    EXPECT_EQ(At(50, 50), (Pixel{0, 0, 255, 255}));
    material.flash.a = 0;
    material.tint.a = 0.5f;
    EXPECT_NEAR(At(50, 50).g, 125, 15);
    material.tint.a = 1;

    material.SetFloat("_CuttoffSize", 0.1f);
    // The third number is a depth. The roof is about 15 m from the camera, nearer than 19, so it
    // is cut; at 10 it counts as behind. Pixel 56 is about 0.16 of the screen from the hole's
    // middle, beyond the size of 0.1.
    material.SetVector("_CutoutPos", {0.45f, 0.45f, 19, 0});
    EXPECT_TRUE(IsRed(At(45, 45)));
    material.SetFloat("_IsCutOffShader", 1);
    EXPECT_FALSE(IsRed(At(45, 45)));
    EXPECT_TRUE(IsRed(At(56, 56)));
    material.cutOutPosition.z = 10;
    EXPECT_TRUE(IsRed(At(45, 45))) << "what lies behind the player stays whole";
}

TEST_F(GraphicsTest, DrawListsClipBlendAndHideBehindSolids) {
    Texture texture(Bitmap(1, 1, {255, 0, 0, 255}));
    DrawStyle style{.texture = &texture, .clip = {{0, 0}, {20, 10}}};
    DrawEvents::OnDrawScreen().Subscribe(roof.Get(), [&](DrawList& list) {
        list.AddQuad(style, {{{{0, 0, 0}}, {{30, 0, 0}}, {{30, 30, 0}}, {{0, 30, 0}}}});
    });
    EXPECT_TRUE(IsRed(At(15, 5)));
    // The quad covers this pixel too, but the clip ends at a height of 10.
    EXPECT_FALSE(IsRed(At(15, 15)));
    texture.Edit().At(0, 0) = {255, 255, 255, 255};
    style.mode = DrawMode::Dissolve;
    style.dissolveTint = {1, 0, 0, 1};
    for (float amount : {-0.5f, 1.2f}) {
        style.dissolveAmount = amount;
        EXPECT_EQ(IsRed(At(15, 5)), amount > 1);
    }

    DrawStyle decal;
    DrawEvents::OnDrawWorld().Subscribe(roof.Get(), [&](DrawContext& context) {
        context.List().AddQuad(decal, {{{{-3, 1, -3}}, {{3, 1, -3}}, {{3, 1, 3}}, {{-3, 1, 3}}}});
    });
    EXPECT_TRUE(IsRed(At(50, 50)));
    // At a height of 1 the decal lies under the roof, so it shows there only without the depth
    // test.
    decal.depthTest = false;
    EXPECT_FALSE(IsRed(At(50, 50)));
}

}  // namespace
}  // namespace scrap
