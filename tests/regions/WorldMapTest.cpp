/*
 * Drives the world map from opening to closing: tiles and markers, captures, travel, attack
 * banners and the lost defence panel, then the map camera on its own. The fixture puts small
 * locations in place of the real ones, and its helpers start a stored region, wait for an attack,
 * wait for the map and close it again. State is read from what is on screen, such as alphas,
 * scales and texts, and from the sounds started. Openings can be held back by a load or another
 * panel, so tests wait for the map instead of assuming it is up.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/serial/Content.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "playtest/Staging.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/map/MapTileController.h"
#include "regions/map/OpenMapButton.h"
#include "regions/region/RegionDataController.h"
#include "support/GameTest.h"
#include "transport/boat/BoatController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

/// The real game with a small suburbs (bosses on tiles 3, 8 and 10) and a small beach.
class WorldMap : public GameTest {
protected:
    WorldMap() {
        // Runs as part of the start, before a location is loaded, so the small versions are the
        // ones the game finds.
        options.prepare = [] {
            Content::Put("locations/suburbs", Content::Load("yards/map-suburbs").Dump());
            Content::Put("locations/beach", Content::Load("yards/map-beach").Dump());
        };
    }

    // `suburbs` fills the end of the region's JSON object. The location is loaded only after the
    // start, when the record is already in place.
    void StartIn(LocationKey location, const std::string& suburbs) {
        options.records["DataMigratedRegionDataController"] = "1";
        options.records["RegionData"] =
            R"({"regionDataList": [{"type": 0, "location": 2, "uniqueId": "Region_Suburbs", )" + suburbs + "}]}";
        Start();
        Staging::Load(*this, location);
    }

    void StartAttackSeenFrom(LocationKey location) {
        // The amounts are chosen for the halving: odd ones, a single apple, an empty Rope, and one
        // kind more than the loss panel lists.
        StartIn(LocationKey::Loc_3_Suburbs, R"(
            "isPlayerRegion": true, "isCatchedOnMap": true, "killedRegionDefenceBosses": [0, 1, 2],
            "resourceData": {"Gold": 9, "Apple": 1, "Rope": 0, "Pizza": 20, "Nail": 7, "Brick": 30})");
        Staging::Load(*this, location);
        // The attack comes by itself, so the game is played for up to 101 s until it does.
        ASSERT_TRUE(PlayUntil([] { return Find<RegionAttackController>().IsAttacking(); }, 101));
    }

    static UIController& Hub() { return Find<UIController>(); }
    static float AlphaOf(std::string_view group) { return Find<CanvasGroup>(group).Alpha(); }
    static MapTileController& Tile(const std::string& key) { return Find<MapTileController>("Map_" + key); }
    static bool IsMarkerShown(const std::string& boss) {
        // A hidden marker stays in the scene with its badge scaled to zero, so its active state
        // would tell nothing.
        return FindObject("Marker_" + boss + "/Badge").LocalScale().x > 0;
    }
    /// How often a sound has been started so far.
    static long Heard(std::string_view sound) {
        // Counts over the whole list of starts, so a test takes the number beforehand and compares
        // against it.
        return std::ranges::count(Audio::Started(), sound, &Audio::Start::sound);
    }

    /// From the point on which the map brings what it focuses.
    static float OffCentre(std::string_view path) {
        return glm::distance(ScreenPointOf(FindObject(path)), ScreenPointOf(FindObject("WorldMap/Center")));
    }

    /// The map opened by an attack seen from `location`: its banner, ribbon and name plate apart, covers none of
    /// `marks` that are in view.
    void ExpectBannerClear(LocationKey location, const std::vector<std::string>& marks) {
        StartAttackSeenFrom(location);
        AwaitMap();
        // The name plate grows into place, and its area means something only at full size.
        ASSERT_TRUE(PlayUntil([] { return FindObject("AttackBanner/Rest/NamePlate").LocalScale().x == 1; }));
        const Area banner = Rect::Of(FindObject("AttackBanner")).ScreenArea();
        const Area ribbon = Rect::Of(FindObject("AttackBanner/Ribbon")).ScreenArea();
        const Area plate = Rect::Of(FindObject("AttackBanner/Rest/NamePlate")).ScreenArea();
        EXPECT_FALSE(ribbon.Overlaps(plate));
        int seen = 0;
        for (const auto& mark : marks) {
            const Vector3 place = Camera::Main()->WorldToViewportPoint(FindObject(mark).Position());
            // A mark behind the camera has no positive z, and one outside the view changes when
            // clamped to 0..1; neither can be covered. A place of (1.2, 0.5) clamps to (1, 0.5)
            // and is passed over.
            if (place.z <= 0 || Vector2(place) != glm::clamp(Vector2(place), Vector2(0), Vector2(1))) continue;
            ++seen;
            const Vector2 point(Camera::Main()->WorldToScreenPoint(FindObject(mark).Position()));
            // As far as the mark draws round its place.
            const float reach = 60 * Canvas::ScreenScale();
            EXPECT_FALSE(banner.Overlaps(Area{point - reach, point + reach})) << mark;
        }
        // Without a mark in view the loop would have checked nothing and still passed.
        EXPECT_GT(seen, 0);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on after it.
    void AwaitMap() {
        ASSERT_TRUE(PlayUntil([] { return AlphaOf("Interface/Map") == 1; }));
    }
    void Close(std::string_view button = "CloseMap") {
        Tap(button);
        // Gives the map time to fade out and the interface to fade in before both are compared
        // exactly.
        Play(1.5f);
        EXPECT_EQ(AlphaOf("Interface/Main"), 1);
        EXPECT_EQ(AlphaOf("Interface/Map"), 0);
        EXPECT_TRUE(Staging::Player().HasControl());
        // The ground has to be drawn by the main camera again once the map is gone.
        EXPECT_TRUE(Camera::Main()->cullingMask.Contains(Layer::Named("Ground")));
    }
};

TEST_F(WorldMap, RevealsFlickersAndDragsAndGivesControlBack) {
    StartIn(LocationKey::Loc_3_Suburbs, R"("killedRegionDefenceBosses": [0])");
    const long opened = Heard("sounds/map"), closed = Heard("sounds/panel-close");
    Tap("MapButton");
    AwaitMap();
    EXPECT_EQ(Heard("sounds/map"), opened + 1);
    EXPECT_FALSE(Staging::Player().HasControl());
    EXPECT_EQ(Tile("Loc_1_1").Image().Alpha(), 1);
    EXPECT_EQ(Tile("Loc_3_2").Image().Alpha(), 1);
    // This tile flickers, so any alpha from 0.29 to 0.71 will do.
    EXPECT_NEAR(Tile("Loc_3_4").Image().Alpha(), 0.5f, 0.21f);
    EXPECT_EQ(Tile("Loc_3_9").Image().Alpha(), 0) << "behind a gate";
    EXPECT_EQ(Tile("Loc_1_2").Image().Alpha(), 0) << "next, but in another location";
    EXPECT_TRUE(IsMarkerShown("Boss_1"));
    EXPECT_FALSE(IsMarkerShown("Boss_2"));
    EXPECT_EQ(FindObject("Travel_Loc_3_Suburbs").LocalScale().x, 0);
    // Distances are measured from here on against the marker's place before the first drag.
    const Vector2 rest = ScreenPointOf(FindObject("PlayerMarker"));
    const auto moved = [&rest] { return glm::distance(ScreenPointOf(FindObject("PlayerMarker")), rest); };

    Drag({200, 300}, {200, 380}, 0.3f);
    // The finger goes 80 px up the screen, and the marker must go as far, give or take 3 px.
    EXPECT_NEAR(moved(), 80, 3) << "the map follows the finger";
    Input::FeedPress(0, {100, 100});
    Input::FeedPress(1, {200, 200});
    Step();
    // One of two fingers moves by over 400 px, and the map must stay at the 80 px from before.
    Input::FeedMove(0, {400, 400});
    Step();
    EXPECT_NEAR(moved(), 80, 3) << "but not two";
    // Lifts both fingers, or the drags below would not be made with a single one.
    Input::FeedReleaseAll();
    Step(3);
    // Four drags of 500 px go well past the edge, so the content must come to rest exactly on its
    // upper x bound.
    for (int i = 0; i < 4; ++i) Drag({20, 300}, {520, 300}, 0.1f);
    EXPECT_EQ(Get("WorldMap/Content", "Object.localPosition.x"), Get("WorldMap", "MapObjectController.movingBounds.y"));

    Close();
    EXPECT_EQ(Heard("sounds/panel-close"), closed + 1);
    // Closing hides the tiles again, both the steady and the flickering one.
    EXPECT_EQ(Tile("Loc_3_2").Image().Alpha(), 0);
    EXPECT_EQ(Tile("Loc_3_4").Image().Alpha(), 0);
}

TEST_F(WorldMap, PlaysEachCaptureOnce) {
    // The kills are out of order and 77 is no boss of this map. Captures play in the recorded
    // order, so boss 1 on tile 8 comes first while tile 3 is still waiting.
    StartIn(LocationKey::Loc_3_Suburbs, R"("isPlayerRegion": true, "killedRegionDefenceBosses": [1, 0, 77, 2])");
    int banners = 0;
    Hub().OnCatchMapRegion.Subscribe(&Hub(), [&] { ++banners; });
    Hub().InvokeOnShowMap();
    Play(1);
    ASSERT_TRUE(PlayUntil([] { return Tile("Loc_3_8").ZoneCaptured(); }));
    EXPECT_LT(OffCentre("Marker_Boss_1"), 2);
    EXPECT_FALSE(Tile("Loc_3_3").ZoneCaptured());
    AwaitMap();
    // One banner for the region, not one for each of its three bosses.
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(AlphaOf("CaptureBanner"), 1);
    // The played captures are stored in kill order, without the 77.
    EXPECT_EQ(Store::GetString("CapturedZones"), R"({"CapturedZonesList":[{"region":0,"defenders":[1,0,2]}]})");
    Close();
    EXPECT_EQ(AlphaOf("CaptureBanner"), 0);

    // The run's first opening is where there is no region.
    Staging::Load(*this, LocationKey::Loc_1_Slum);
    // The restart shows that the captures are remembered by the store and not just by the running
    // map.
    Restart();
    Hub().InvokeOnShowMap();
    AwaitMap();
    Close();
    Staging::Load(*this, LocationKey::Loc_3_Suburbs);
    // The map waits for the loading screen to go.
    ASSERT_TRUE(
        PlayUntil([] { return FindObject("LoadingScreen").GetComponentInChildren<CanvasGroup>()->Alpha() == 0; }));
    const double before = GameSeconds();
    Tap("MapButton");
    AwaitMap();
    // Opening with captures to play would take longer; this bound shows that they are not played
    // again.
    EXPECT_LT(GameSeconds() - before, 3.5);
    EXPECT_TRUE(Tile("Loc_3_3").ZoneCaptured());
    EXPECT_FALSE(IsMarkerShown("Boss_0"));
    EXPECT_EQ(AlphaOf("CaptureBanner"), 0);
}

TEST_F(WorldMap, TheButtonIsOfferedByLocationAndWaitsForALevelUp) {
    // With no boss killed in the suburbs there is no button there, but the beach offers it.
    StartIn(LocationKey::Loc_3_Suburbs, R"("killedRegionDefenceBosses": [])");
    Object& button = FindObject("MapButton");
    EXPECT_FALSE(button.IsActive());
    Staging::Load(*this, LocationKey::Loc_4_Beach);
    EXPECT_TRUE(button.IsActive());
    // Using the boat shrinks the button to nothing instead of switching it off, so the scale is
    // what tells.
    BoatController::OnBoatUse()(true, nullptr);
    EXPECT_EQ(button.LocalScale().x, 0);
    BoatController::OnBoatUse()(false, nullptr);

    Hub().InvokeOnModifiersUIShow();
    const long opened = Heard("sounds/map");
    // The tap is kept while the modifiers panel is up, and the map opens when the panel hides,
    // without a second tap.
    Tap(button);
    Play(2);
    EXPECT_TRUE(Staging::Player().HasControl());
    EXPECT_EQ(Heard("sounds/map"), opened) << "the map is heard as it opens";
    Hub().InvokeOnModifiersUIHide();
    AwaitMap();
    EXPECT_EQ(Heard("sounds/map"), opened + 1);
    EXPECT_TRUE(Tile("Loc_3_3").ZoneCaptured()) << "an earlier region";
    EXPECT_FALSE(Tile("Loc_4_2").ZoneCaptured());

    int drops = 0;
    // The callback is held until the map closes. Travelling to where the player already is must
    // not set it off.
    Hub().InvokeOnAddDeathDropCallback({&Hub(), [&] { ++drops; }});
    Tap("Travel_Loc_4_Beach");
    Play(1);
    EXPECT_EQ(drops, 0) << "the player is there already";
    Close();
    // The map is already closed here; a second close must not run the callback again.
    Hub().InvokeOnCloseMap();
    EXPECT_EQ(drops, 1);
}

TEST_F(WorldMap, TravellingToAnAttackInTimeEndsTheCountdown) {
    StartAttackSeenFrom(LocationKey::Loc_4_Beach);
    EXPECT_EQ(Find<Text>("AttackTimer/Time").GetText(), "05:00");
    AwaitMap();
    EXPECT_EQ(AlphaOf("AttackBanner"), 1);
    const Vector3 focused = FindObject("WorldMap/Content").LocalPosition();
    Drag({100, 200}, {200, 200}, 0.2f);
    // While the map is focused on the attack a drag does nothing, so the position must be equal to
    // the last digit.
    EXPECT_EQ(FindObject("WorldMap/Content").LocalPosition(), focused);

    Tap("Travel_Loc_3_Suburbs");
    // Gone before the loading screen comes over it.
    ASSERT_TRUE(PlayUntil([] { return Find<SceneController>().IsLoading(); }, 1));
    EXPECT_EQ(AlphaOf("AttackBanner"), 0);
    Play(1);
    EXPECT_EQ(Find<SceneController>().curLocationKey, LocationKey::Loc_3_Suburbs);
    EXPECT_EQ(AlphaOf("Interface/Map"), 0);
    Play(1);
    const std::string stoppedAt = Find<Text>("AttackTimer/Time").GetText();
    // Two seconds would change a running countdown, which shows whole seconds.
    Play(2);
    EXPECT_EQ(Find<Text>("AttackTimer/Time").GetText(), stoppedAt);
    EXPECT_EQ(FindObject("AttackTimer").LocalScale().x, 0);
}

TEST_F(WorldMap, ALostDefenceHalvesTheStockAndClosingDropsTheNewOpening) {
    StartAttackSeenFrom(LocationKey::Loc_1_Slum);
    const double start = GameSeconds();
    // The countdown starts at 05:00, so 310 s leave ten to spare.
    ASSERT_TRUE(PlayUntil([] { return AlphaOf("MapScreen/Lost") > 0; }, 310));
    EXPECT_NEAR(GameSeconds() - start, 300, 1);
    // The text stops at the last full second shown; 00:00 is never written.
    EXPECT_EQ(Find<Text>("AttackTimer/Time").GetText(), "00:01");
    std::vector<std::string> losses;
    for (const auto& text : FindObject("Lost/Slots").GetComponentsInChildren<Text>()) losses.push_back(text->GetText());
    // Halves are rounded down: 9 gold lose 4, 1 apple loses 0, 20 pizzas lose 10 and 7 nails lose
    // 3. The empty Rope gets no slot, and Brick, the fifth kind, is neither listed nor reduced.
    EXPECT_THAT(losses, testing::ElementsAre("-4", "-0", "-10", "-3"));
    const auto record = Find<RegionDataController>().GetRegionData("Region_Suburbs");
    // A lost defence costs stock but not the region; gold goes from 9 to 5.
    EXPECT_TRUE(record.isPlayerRegion);
    EXPECT_EQ(record.resourceData.GetResource().At(ResourceType::Gold), 5);
    EXPECT_EQ(record.resourceData.GetResource().At(ResourceType::Brick), 30);

    // Closes the panel soon after it appears, then waits 4 s to see that no opening left over from
    // the loss brings the map back.
    Play(0.2f);
    Close("CloseLost");
    Play(4);
    EXPECT_EQ(AlphaOf("Interface/Map"), 0);
}

TEST_F(WorldMap, TheAttackBannerStandsClearOfThePlayersPinAndPlace) {
    // The marker is given by its full path to name the one on the map's content.
    ExpectBannerClear(LocationKey::Loc_4_Beach, {"WorldMap/Content/PlayerMarker", "Travel_Loc_4_Beach"});
}

TEST_F(WorldMap, ADefenceLostDuringALoadIsShownOnceTheLoadHasEnded) {
    StartAttackSeenFrom(LocationKey::Loc_1_Slum);
    const double start = GameSeconds();
    // Stops half a second short of the 300 s, so that the countdown runs out while the dump is
    // loading.
    ASSERT_TRUE(PlayUntil([&] { return GameSeconds() - start > 299.5; }, 310));
    Find<SceneController>().LoadLocation(LocationKey::Loc_2_Dump);
    bool lostInTheLoad = false;
    float shownInTheLoad = 0;
    while (Find<SceneController>().IsLoading()) {
        Play(0.02f);
        lostInTheLoad |= !Find<RegionAttackController>().IsAttacking();
        // Asks again after the step, because the load may have ended within it, and from then on
        // the panel may show.
        if (Find<SceneController>().IsLoading()) shownInTheLoad = std::max(shownInTheLoad, AlphaOf("MapScreen/Lost"));
    }
    // Makes sure the loss really fell inside the load; otherwise the next check would prove
    // nothing.
    ASSERT_TRUE(lostInTheLoad);
    EXPECT_EQ(shownInTheLoad, 0);
    ASSERT_TRUE(PlayUntil([] { return AlphaOf("MapScreen/Lost") == 1; }, 5));
    AwaitMap();
    Close("CloseLost");
}

TEST_F(WorldMap, ARequestDuringALoadWaitsForIt) {
    StartIn(LocationKey::Loc_3_Suburbs, R"("killedRegionDefenceBosses": [])");
    Hub().InvokeOnShowMap();
    // The load begins just after the request, before the map is up. The map must then open for the
    // new location, which tile Loc_4_1 shows.
    Play(0.07f);
    Find<SceneController>().LoadLocation(LocationKey::Loc_4_Beach);
    AwaitMap();
    EXPECT_FALSE(Staging::Player().HasControl());
    EXPECT_EQ(Tile("Loc_4_1").Image().Alpha(), 1);
}

TEST_F(WorldMap, StaysShutWhileItIsDisabled) {
    // Has to be set before the helper starts the game. Only the map is held back: the alarm and
    // the timer still tell of the attack.
    options.remoteOverrides["IsMapEnabled"] = 0;
    const long alarms = Heard("sounds/alarm"), opened = Heard("sounds/map");
    StartAttackSeenFrom(LocationKey::Loc_4_Beach);
    Play(4);
    EXPECT_EQ(Heard("sounds/alarm"), alarms + 1);
    EXPECT_EQ(Heard("sounds/map"), opened);
    EXPECT_FALSE(FindObject("MapButton").IsActive());
    EXPECT_TRUE(Staging::Player().HasControl());
    EXPECT_EQ(FindObject("AttackTimer").LocalScale().x, 1);
}

TEST_F(WorldMap, TheMapCameraPansAndZoomsWithinItsBounds) {
    // Only the camera rig is in the scene, so no game screen takes part in the drags.
    StartWith(R"([{"prefab": "prefabs/map/camera-rig"}])");
    Drag({100, 400}, {235, 496}, 0.2f);
    // The camera moves smoothly, so three seconds are played before its place is compared.
    Input::FeedWheel(100);
    Play(3);
    // The rig moves against the finger: right and up by 135 and 96 px takes it to -5 and -4, so
    // the ground seems to follow.
    EXPECT_LT(Distance(FindObject("MapCameraRig").Position(), {-5, 0, -4}), 0.01f);
    EXPECT_LT(Distance(FindObject("MapCamera").LocalPosition(), {0, 10, -10}), 0.01f);

    Input::FeedPress(0, {100, 100});
    Input::FeedPress(1, {400, 100});
    // Both fingers have to be down for a moment before one moves, so that there is a first
    // distance to compare with.
    Step(2);
    // The fingers close from 300 to 250 px apart, which takes the camera back out from 10 to 15.
    Input::FeedMove(1, {350, 100});
    Play(3);
    EXPECT_LT(Distance(FindObject("MapCamera").LocalPosition(), {0, 15, -15}), 0.01f);
}

TEST_F(WorldMap, AnOrthographicMapCameraZoomsByItsSize) {
    StartWith(R"([{"prefab": "prefabs/map/camera-rig", "overrides": {"MapCamera": {
        "position": [0, 40, -20], "components": {"Camera": {"orthographic": true, "orthographicSize": 5}}}}}])");
    Play(3);
    const Camera& camera = FindObject("MapCamera").RequireComponent<Camera>();
    // The size starts at 5 and is brought to 30 without any input.
    EXPECT_NEAR(camera.orthographicSize, 30, 0.01f);
    EXPECT_EQ(FindObject("MapCamera").LocalPosition(), Vector3(0, 40, -20));

    Input::FeedWheel(3);
    Play(3);
    // Three wheel steps take 6 off the size, 2 a step; the position plays no part in this zoom.
    EXPECT_NEAR(camera.orthographicSize, 24, 0.01f);
}

}  // namespace
}  // namespace scrap
