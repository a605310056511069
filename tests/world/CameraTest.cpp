/*
 * Drives the running game's camera through state changes, the map, cut outs and shakes, and judges
 * the outcome by what the picture shows. The fixture starts the game and plays one second, so that
 * each test begins from a settled camera. Tests give orders through Rig(), let frames pass with
 * Play and then read the zoom offset, the viewport or the culling mask.
 */
#include "engine/camera/CameraStage.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/Staging.h"
#include "support/GameTest.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraShakes.h"

namespace scrap {
namespace {

class GameCamera : public GameTest {
protected:
    GameCamera() {
        Start();
        Play(1);
    }

    static CameraController& Rig() { return Find<CameraController>(); }
    static float Zoom() { return Find<CameraOffset>("PlayerFollowCam").offset.z; }
    static bool Shows(Vector3 point) {
        const Vector3 seen = Rig().MainCamera().WorldToViewportPoint(point);
        return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    }
};

TEST_F(GameCamera, AZoomIsLinearIsNotRestartedAndEndsWithPlayerFollow) {
    Rig().SetState(CameraStates::Workbench);
    Play(0.5f);
    const float halfway = Zoom();
    Rig().SetState(CameraStates::Workbench);
    Play(0.55f);
    // Without this floor a zoom that never began would pass the next check, as 0 is twice 0. Had
    // the second request restarted the zoom, it would still be well short of double at 1.05 s.
    EXPECT_GT(halfway, 1);
    EXPECT_NEAR(Zoom(), 2 * halfway, 0.3f);

    Rig().SetState(CameraStates::PlayerFollow);
    Play(1.1f);
    EXPECT_EQ(Zoom(), 0);
}

TEST_F(GameCamera, LookingAtANewAreaTakesItIntoThePictureForAsLongAsItLasts) {
    Object& area = Spawn(R"({"position": [14, 0, 0]})");
    Rig().SetLookToNewAreaTarget(area, 1, 0);
    Rig().SetState(CameraStates::LookToNewArea);
    Play(2);
    EXPECT_TRUE(Shows(area.Position()));
    EXPECT_TRUE(Shows(Vector3(0)));

    // In and straight out again: the way in runs on, and must not win.
    Rig().SetState(CameraStates::PlayerFollow);
    Rig().SetState(CameraStates::LookToNewArea);
    Rig().SetState(CameraStates::PlayerFollow);
    Play(3);
    EXPECT_FALSE(Shows(area.Position()));

    // Past a blocker's pad and straight onto a workbench's: the way out must still win.
    Rig().SetState(CameraStates::LookToNewArea);
    Play(0.1f);
    Rig().SetState(CameraStates::PlayerFollow);
    // Exactly one frame, so the way out has only just begun when the workbench is asked for.
    Play(1 / 60.0f);
    Rig().SetState(CameraStates::Workbench);
    Play(3);
    EXPECT_FALSE(Shows(area.Position()));
}

TEST_F(GameCamera, RequestsAreLostWhileLocked) {
    Object& cart = Spawn(R"({"position": [60, 0, 0]})");
    Rig().SetCart(cart);
    Rig().SetState(CameraStates::CartFollow);
    Rig().IsCanChangeStates = false;
    Rig().SetState(CameraStates::Workbench);
    // Unlocking must not bring the dropped workbench request back, and None must leave the state
    // as it is.
    Rig().IsCanChangeStates = true;
    Rig().SetState(CameraStates::None);
    Play(2);
    EXPECT_EQ(Rig().CurState(), CameraStates::CartFollow);
    EXPECT_TRUE(Shows(cart.Position()));
    EXPECT_FALSE(Shows(Vector3(0)));
}

TEST_F(GameCamera, TheMapMaskComesAfterItsDelay) {
    const Layer ground = Layer::Named("Building");
    Rig().OpenMap(true, 500);
    // The delay of 500 is in milliseconds: the two checks fall at 0.45 s and 0.55 s, on either
    // side of it.
    Play(0.45f);
    EXPECT_TRUE(Rig().MainCamera().cullingMask.Contains(ground));
    Play(0.1f);
    EXPECT_FALSE(Rig().MainCamera().cullingMask.Contains(ground));
}

TEST_F(GameCamera, OnlyWhatStandsBetweenCameraAndPlayerIsCutOut) {
    Object& tower = Spawn(R"({"name": "Tower", "layer": "Building", "position": [0, 0, -3], "components": {
        "MeshRenderer": {"material": {"_IsCutOffShader": 1}}, "BoxCollider": {"size": [2, 12, 2]}}})");
    const Material& material = Find<MeshRenderer>("Tower").GetMaterial();
    Play(0.6f);
    EXPECT_TRUE(material.HasHole());
    EXPECT_NEAR(material.cutOutPosition.x, 0.5f, 0.02f);

    // From the camera's side of the player to the far side, where the tower hides nothing.
    tower.SetPosition({0, 0, 3});
    Play(0.6f);
    EXPECT_FALSE(material.HasHole());
}

TEST_F(GameCamera, AShakeMovesThePictureAndEnds) {
    const Vector3 rest = Rig().MainCamera().Position();
    Find<CameraShaker>().Shake({.duration = 0.5f});
    // Looked at after every frame, since a shake swings and a single sample could catch it near
    // rest. The 0.6 s played next outlast the 0.5 s shake however early this returns.
    EXPECT_TRUE(PlayUntil([&] { return Distance(Rig().MainCamera().Position(), rest) > 0.5f; }, 0.4f));
    Play(0.6f);
    EXPECT_LT(Distance(Rig().MainCamera().Position(), rest), 0.01f);
}

}  // namespace
}  // namespace scrap
