/*
 * Checks what a camera sees and how meshes reach the screen: visibility tests and events,
 * projections, skinning, and the two ways of joining meshes, by a combiner in the scene and by a
 * batcher while drawing. The fixture adds one camera, which stays at the origin and looks along z
 * unless a test moves it. The last test needs no scene and works on a bare draw list.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // The mirrored joint gives a second one, ArmR at (1, 1, 0), and the mirrored block hangs
        // on it.
        Content::Put("models/test", R"({
            "Cube": ["block 2 2 2 red"],
            "Arms": ["joint ArmL -1 1 0 mirror x", "block 2 2 2 red in ArmL at -1 0 0 mirror x"]})");
    }

    static MeshRenderer& Cube(Vector3 position, Object* parent = nullptr) {
        Object& cube = Spawn(R"({"components": {"MeshRenderer": {"model": "test/Cube"}}})", parent);
        cube.SetLocalPosition(position);
        return cube.RequireComponent<MeshRenderer>();
    }

    Camera& camera = Object::Create("Camera").AddComponent<Camera>();
};

TEST_F(RendererTest, VisibilityIsAFrustumTestAlsoForPointsAndTinyThings) {
    MeshRenderer& probe = Object::Create("Probe").AddComponent<MeshRenderer>();
    // The view is taller than wide: at a depth of 10 it still holds a point 4 up but not one 3 to
    // the side. The last two places lie behind the camera and beyond its range.
    const std::pair<Vector3, bool> places[] = {
        {{0, 0, 10}, true}, {{2, 4, 10}, true}, {{3, 0, 10}, false}, {{0, 0, -10}, false}, {{0, 0, 500}, false}};
    for (const auto& [place, isVisible] : places) {
        probe.GetObject().SetPosition(place);
        EXPECT_EQ(probe.IsVisible(), isVisible) << place.x << " " << place.z;
    }

    // Its middle is where the bare point was out of view, but the cube is 2 wide and reaches in to
    // x 2. At scale 0 it shrinks to that point and is out again, until the camera turns to it.
    MeshRenderer& cube = Cube({3, 0, 10});
    cube.ClearMaterials();
    EXPECT_TRUE(cube.IsVisible());
    cube.GetObject().SetLocalScale(0);
    EXPECT_FALSE(cube.IsVisible());
    camera.GetObject().LookAt(cube.Position());
    EXPECT_TRUE(cube.IsVisible());
    camera.cullingMask = LayerMask::Only(Layer::Named("Map"));
    EXPECT_FALSE(cube.IsVisible());
    camera.cullingMask = {};
    cube.SetEnabled(false);
    EXPECT_FALSE(cube.IsVisible());
}

TEST_F(RendererTest, VisibilityEventsComeOncePerChange) {
    MeshRenderer& cube = Cube({0, 0, 10});
    std::string seen;
    cube.OnBecameVisible().Subscribe(&camera, [&] { seen += "+"; });
    cube.OnBecameInvisible().Subscribe(&camera, [&] { seen += "-"; });
    Step();
    EXPECT_EQ(seen, "+");
    // Yaw 1 keeps the cube in view and 170 keeps it out, so neither may add an event; 180 adds the
    // minus and 0 the second plus. Destroying the visible cube adds nothing.
    for (float yaw : {1, 180, 170, 0}) {
        camera.GetObject().SetEulerAngles({0, yaw, 0});
        Step();
    }
    cube.GetObject().Destroy();
    Step(2);
    EXPECT_EQ(seen, "+-+");
    EXPECT_TRUE(Renderer::AllEnabled().empty());
}

TEST_F(RendererTest, ProjectionsAgreeWithEachOther) {
    // The scale of 3 on the camera object must not affect any of the projections.
    camera.GetObject().SetLocalPose({1, 20, -15}, FromEuler({50, 0, 0}), Vector3(3));
    const Vector3 point(3, 1, 4);
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(onScreen.x > 270 && onScreen.y > 480 && onScreen.z > 0);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // With a direction of length 1, the length of this cross product is the distance from the
        // point to the ray.
        EXPECT_LT(Length(glm::cross(point - ray.origin, ray.direction)), 1e-3f);
        const Vector4 clip = camera.ViewProjection() * Vector4(point, 1);
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, camera.WorldToViewportPoint(point).x, 1e-4f);
    }
}

TEST_F(RendererTest, ASkinnedMeshFollowsItsBonesAlsoAfterASwap) {
    Object& figure = Spawn(R"({"children": [
        {"name": "Skin", "components": {"SkinnedMeshRenderer": {"model": "test/Cube"}}},
        {"name": "ArmL", "position": [-1, 1, 0]}, {"name": "ArmR", "position": [1, 1, 0]}]})");
    // The first model has no joints, so it is placed by its own object; the second finds its bones
    // among the figure's children by name.
    auto& skin = *figure.GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(skin.WorldBounds().max, Vector3(1));
    skin.SetModel(Model("test/Arms"));
    // Each block is centred 1 m outside its joint: the right one spans x 1 to 3 and y 0 to 2.
    EXPECT_EQ(skin.WorldBounds().max, Vector3(3, 2, 1));
    figure.Find("ArmR")->SetLocalEulerAngles({0, 0, 90});
    // A quarter turn about z stands the right block up on its joint, at x 0 to 2 and y 1 to 3. The
    // left one stays and keeps the minimum at -3.
    EXPECT_LT(Distance(skin.WorldBounds().max, {2, 3, 1}), 1e-4f);
    EXPECT_EQ(skin.WorldBounds().min.x, -3);
}

TEST_F(RendererTest, TheCombinerTakesOverStillMeshesOnly) {
    Object& tile = Spawn(R"({"position": [50, 0, 0], "rotation": 90, "components": {"MeshCombiner": {}}})");
    MeshRenderer& still = Cube({0, 0, 5}, &tile);
    Cube({0, 0, -5}, &tile);
    Cube({0, 30, 0}, &tile).SetEnabled(false);
    MeshRenderer& house = Cube({0, 40, 0}, &tile);
    // A mesh that may have a hole cut into it needs a material of its own, so it has to stay out
    // of the combined mesh.
    house.GetMaterial().SetFloat("_IsCutOffShader", 1);

    tile.RequireComponent<MeshCombiner>().CombineMeshes();
    // The second call must neither add another mesh nor combine the first result again: the
    // combined mesh and the house remain enabled.
    tile.RequireComponent<MeshCombiner>().CombineMeshes();
    EXPECT_TRUE(still.GetObject().IsActive() && !still.IsEnabled() && house.IsEnabled());
    EXPECT_EQ(Renderer::AllEnabled().size(), 2u);
    // The turn by 90 degrees puts the cubes from z 5 and -5 at x 45 and 55, and each reaches 1
    // further. A top of 1 shows that the cubes at 30 and 40 are not in it.
    const Bounds bounds = tile.Find("Combined")->RequireComponent<MeshRenderer>().WorldBounds();
    EXPECT_LT(Distance(bounds.min, {44, -1, -1}) + Distance(bounds.max, {56, 1, 1}), 1e-3f);
}

TEST_F(RendererTest, SmallMeshesShareADrawUnlessTheyFlash) {
    DrawList list;
    DrawContext context(camera, list);
    for (int i = 0; i < 50; ++i) {
        MeshRenderer& cube = Cube({0, 0, 10 + i});
        cube.GetMaterial().flash.a = i == 7;
        // Forty cubes are marked visible and all 50 cast shadows. Number 7 flashes and is drawn
        // alone, which leaves 39 cubes of 36 indices in the shared call; in the shadow pass the
        // flash makes no difference.
        context.AddRenderer(cube, cube.WorldBounds(), i < 40, true);
    }
    MeshBatcher batcher;
    batcher.Build(context);
    ASSERT_EQ(batcher.Calls(Mesh::Solid).size(), 2u);
    EXPECT_EQ(batcher.Calls(Mesh::Solid)[0].indexCount, 39u * 36);
    ASSERT_EQ(batcher.ShadowCalls().size(), 1u);
    EXPECT_EQ(batcher.ShadowCalls()[0].indexCount, 50u * 36);
}

TEST(DrawListTest, MergesDrawsOnlyWhereTheOrderCannotShow) {
    DrawList list;
    const auto add = [&](DrawMode mode, float x) {
        list.AddQuad({.mode = mode}, {{{{x, 0, 0}}, {{x + 1, 0, 0}}, {{x + 1, 1, 0}}, {{x, 1, 0}}}});
    };
    for (float x : {0, 2, 4}) {
        add(DrawMode::Plain, x);
        add(DrawMode::Text, x);
    }
    // Text lies over the plain quad at the same x only, so the later plain quads can move ahead of
    // the earlier texts and two batches are enough.
    EXPECT_EQ(list.Batches(Matrix(1)).size(), 2u);
    // This one covers the text at x 2 and must be drawn after it, which takes a third batch.
    add(DrawMode::Plain, 2);
    EXPECT_EQ(list.Batches(Matrix(1)).size(), 3u);

    // A lower queue is drawn first, although the group was added last.
    list.BeginGroup({.queue = -1});
    add(DrawMode::Dissolve, 0);
    EXPECT_EQ(list.Batches(Matrix(1)).front().state.shader, DrawMode::Dissolve);
}

}  // namespace
}  // namespace scrap
