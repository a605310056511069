/*
 * Checks how the camera follows, blends, frames a group, takes offsets and shakes, on a small rig
 * whose numbers come out even. The camera object carries the director, and the virtual cameras
 * beside it say where it should be. Tests move the hero, switch the cutscene or change a
 * component, let frames pass, and compare the camera with its home place.
 */
#include "engine/camera/CameraDirector.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/TargetGroup.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

class CameraRigTest : public EngineTest {
protected:
    // The first frame puts the camera in its place, so each test starts with it at home.
    CameraRigTest() { Step(); }

    template <class T>
    T& Part(std::string_view name) {
        return rig.Find(name)->RequireComponent<T>();
    }

    void ExpectCameraAt(Vector3 expected) {
        const Vector3 at = camera.Position();
        EXPECT_LT(Distance(at, expected), 0.01f) << at.x << " " << at.y << " " << at.z;
    }

    // Has to stay above camera and hero, which are looked up in it when the fixture is built. The
    // gate's weight of 0 leaves the group centred on the hero alone.
    Object& rig = Spawn(R"({"children": [
        {"name": "Eye", "components": {"Camera": {}, "CameraDirector": {}, "ImpulseSource": {}}},
        {"name": "Hero"},
        {"name": "Gate", "position": [16, 0, 0]},
        {"name": "Group", "components": {"TargetGroup": {"members": [{"target": "#Hero"}, {"target": "#Gate", "weight": 0}]}}},
        {"name": "Follow", "components": {"CameraOffset": {},
            "VirtualCamera": {"follow": "#Group", "lookAt": "#Group", "followOffset": [0, 12, -9]}}},
        {"name": "Cutscene", "active": false, "position": [20, 2, 1], "rotation": [10, 120, 0],
         "components": {"VirtualCamera": {"priority": 999, "fieldOfView": 60}}}]})");
    Camera& camera = Part<Camera>("Eye");
    Object& hero = *rig.Find("Hero");
    // The follow offset itself, as the hero starts at the origin.
    const Vector3 home{0, 12, -9};
};

TEST_F(CameraRigTest, TrailsItsTargetWithoutTurningAndCutsWhenForced) {
    ExpectCameraAt(home);
    hero.SetPosition({5, 0, 0});
    Step(3);
    EXPECT_NEAR(camera.Position().x, 2, 0.5f);
    EXPECT_NEAR(camera.GetObject().Forward().x, 0, 1e-4f);
    Play(1);
    ExpectCameraAt(home + hero.Position());

    hero.SetPosition({200, 0, 0});
    // Without this the camera would trail over the 200 units as it did above; forced, it is there
    // within one frame.
    Part<VirtualCamera>("Follow").ForcePosition(hero.Position());
    Step();
    ExpectCameraAt(home + hero.Position());
}

TEST_F(CameraRigTest, BlendsToTheHighestPriorityAndBackWhenThatIsGone) {
    Object& cutscene = *rig.Find("Cutscene");
    cutscene.SetActive(true);
    rig.Find("Follow")->SetActive(false);
    // Follow is now the one switched on last, and still has to yield to the priority of 999.
    rig.Find("Follow")->SetActive(true);
    Play(0.5f);
    // Halfway through a blend of one second, at (10, 7, -4). The field of view is halfway too,
    // between 40 and the cutscene's 60.
    ExpectCameraAt((home + cutscene.Position()) / 2.0f);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.1f);
    EXPECT_NEAR(camera.GetObject().Right().y, 0, 1e-4f);
    Play(0.6f);
    ExpectCameraAt(cutscene.Position());
    cutscene.Destroy();
    Play(0.1f);
    // The way back starts gently from where the lost camera stood: at an even pace it would be
    // down to 18 by now.
    EXPECT_GT(camera.Position().x, 19);
    Play(1);
    ExpectCameraAt(home);
}

TEST_F(CameraRigTest, BacksOffUntilAllWeightedMembersAreInThePicture) {
    Object& gate = *rig.Find("Gate");
    Part<TargetGroup>("Group").Find(gate)->weight = 1;
    Play(2);
    // The two members, 16 apart, end up the same distance from the edges and take three quarters
    // of the width.
    EXPECT_NEAR(camera.WorldToViewportPoint(hero.Position()).x, 0.125f, 0.01f);
    EXPECT_NEAR(camera.WorldToViewportPoint(gate.Position()).x, 0.875f, 0.01f);
    gate.Destroy();
    Play(2);
    ExpectCameraAt(home);
}

TEST_F(CameraRigTest, OffsetsAreInTheCamerasAxesAndCanKeepTheComposition) {
    auto& stage = Part<CameraOffset>("Follow");
    stage.TweenOffset({0, 0, 5}, 0.5f);
    Play(1);
    // From home the camera looks along (0, -0.8, 0.6), so 5 forward is 4 down and 3 ahead.
    ExpectCameraAt({0, 8, -6});
    stage.offset = {1, 0, 0};
    Step();
    // A plain offset shifts the picture, so the hero slides to the left. With keepComposition the
    // camera moves just as far but keeps him in the middle.
    EXPECT_LT(camera.WorldToViewportPoint(hero.Position()).x, 0.48f);
    stage.keepComposition = true;
    Step();
    ExpectCameraAt(home + Axis::right);
    EXPECT_NEAR(camera.WorldToViewportPoint(hero.Position()).x, 0.5f, 1e-3f);
}

TEST_F(CameraRigTest, AVolleyOfImpulsesShakesWithinBoundsAndLeavesNoTrace) {
    auto& source = Part<ImpulseSource>("Eye");
    for (int i = 0; i < 10; ++i) source.Emit();
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        farthest = std::max(farthest, Distance(camera.Position(), home));
    }
    // Ten impulses in one frame must not add up to ten times the amplitude, yet have to be seen.
    EXPECT_NEAR(farthest, source.amplitude, source.amplitude / 2);
    ExpectCameraAt(home);
}

}  // namespace
}  // namespace scrap
