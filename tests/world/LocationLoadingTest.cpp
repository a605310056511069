/*
 * Checks how locations are loaded and remembered: the order of the loading events, the records in
 * the store, the fallbacks for unreadable records, the reporting of opened tiles and the choice of
 * spawn point. The fixture only sets the options; each test calls Start itself, which leaves it
 * room to add records first. Results are read from the loader, the store and the staged player.
 */
#include "economy/zones/DamagableMarkers.h"
#include "engine/serial/Content.h"
#include "engine/store/Store.h"
#include "player/character/PlayerController.h"
#include "playtest/Staging.h"
#include "support/GameTest.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TilesSaver.h"

namespace scrap {
namespace {

using testing::ElementsAre;

/// The real main scene, with bare locations: a slum of three tiles in a row and a base entered from its last.
class LocationLoading : public GameTest {
protected:
    LocationLoading() {
        // Set before any start, and run again by Restart, so the bare locations are in place
        // whenever the game looks for them.
        options.prepare = [] {
            Content::Put("themes/test", R"({"bare": {}})");
            Content::Put("locations/slum", R"({"location": "Loc_1_Slum", "keys": "Loc_1_", "theme": "test/bare",
                "map": ["1 2 3"], "tiles": {"1": {}, "2": {}, "3": {}}})");
            Content::Put("locations/base", R"({"location": "Loc_Base", "keys": "Loc_Base_", "theme": "test/bare",
                "entrance": "Loc_1_3", "map": ["1"], "tiles": {"1": {}}})");
        };
    }

    static SceneController& Loader() { return Find<SceneController>(); }
};

TEST_F(LocationLoading, ALoadReportsItsStepsInOrderAndRemembersThePlace) {
    Start();
    // The first start already records the slum, whose number is 0, and its first tile as open, but
    // no farthest location yet.
    EXPECT_EQ(Store::GetString("SceneController"), R"({"lastLoadedLocation":0,"outBaseLocation":0})");
    EXPECT_EQ(Store::GetString("Loc_1_1"), R"({"isOpenedLocation":true})");
    EXPECT_EQ(Store::GetString("max_location"), "");

    std::vector<std::string> events;
    SceneController& loader = Loader();
    loader.OnLocationLoadStartEvent.Subscribe(&loader, [&] { events.push_back("start"); });
    loader.OnLocationLoadProggressEvent.Subscribe(&loader,
                                                  [&](float done) { events.push_back(fmt::format("{}", done)); });
    loader.OnLocationChanged.Subscribe(&loader, [&] { events.push_back("changed"); });
    loader.OnLocationLoadEndEvent.Subscribe(&loader, [&] { events.push_back("end"); });
    loader.LoadLocation(LocationKey::Loc_Base);
    Step();
    // Asked for while the base is still loading. The call gives a true result but begins no load
    // of its own: there is one "start" below, and the place remembered is 10000, the base.
    EXPECT_TRUE(loader.LoadLocation(LocationKey::Loc_1_Slum));
    Staging::Settle(*this);

    EXPECT_THAT(events, ElementsAre("start", "0.25", "0.75", "changed", "end"));
    EXPECT_EQ(Scenes::FindComponents<LocationController>().size(), 1u);
    EXPECT_EQ(Store::GetString("SceneController"), R"({"lastLoadedLocation":10000,"outBaseLocation":0})");
    // The base is entered from Loc_1_3, the third tile of the row: two tiles of 12 from the origin
    // make 24.
    EXPECT_NEAR(Staging::Player().Position().x, 24, 0.1f);

    Staging::Load(*this, LocationKey::Loc_1_Slum);
    EXPECT_EQ(Store::GetString("max_location"), R"({"maxLocation":10000})");
    // Coming back to the slum lists its first tile a second time, so this list may hold repeats.
    EXPECT_THAT(loader.OpenedTiles(), ElementsAre(TileKey::Loc_1_1, TileKey::Loc_Base_1, TileKey::Loc_1_1));
}

TEST_F(LocationLoading, BadRecordsStillGiveTheSlum) {
    // A number that belongs to no location, JSON that breaks off and text that is no JSON. Each
    // falls back by itself: to the slum, to a shut tile and to an empty list.
    options.records = {{"SceneController", R"({"lastLoadedLocation":77})"}, {"Loc_1_2", "{"}, {"allOpenedTiles", "?"}};
    Start();
    EXPECT_EQ(Staging::Location().GetLocationKey(), LocationKey::Loc_1_Slum);
    EXPECT_FALSE(Staging::Location().IsOpenTile(TileKey::Loc_1_2));
    EXPECT_TRUE(Find<TilesSaver>().GetOpenedTiles().empty());
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("SceneController")));
}

TEST_F(LocationLoading, AnOpenTileIsReportedOnlyOnce) {
    Start();
    int opened = 0;
    Loader().OnTileOpened.Subscribe(&Loader(), [&] { ++opened; });
    Loader().CheckAndOpenTile(TileKey::Loc_1_2);
    Loader().CheckAndOpenTile(TileKey::Loc_1_2);
    Loader().OpenTile(TileKey::Loc_1_2);
    EXPECT_EQ(opened, 1);
    // The first tile, open from the start, and Loc_1_2. The count must still be 2 after the
    // restart, when both are read back from the store.
    EXPECT_EQ(Store::GetInt("Open tile number"), 2);

    Restart();
    EXPECT_THAT(Loader().OpenedTiles(), ElementsAre(TileKey::Loc_1_1, TileKey::Loc_1_2));
    EXPECT_EQ(Store::GetInt("Open tile number"), 2);
}

TEST_F(LocationLoading, TheSpawnPointIsTheNearestOpenOneWithoutAnEnemy) {
    options.records["Loc_1_2"] = R"({"isOpenedLocation":true})";
    Start();
    const Vector3 farEnd(30, 0, 0);
    // The closest tile may be a shut one, here the third at x 24. Spawn points are taken from open
    // tiles only, hence 12 and 0 below.
    EXPECT_EQ(Loader().GetClosestTile(farEnd), TileKey::Loc_1_3);

    auto& other = Spawn(R"({"position": [17, 1, 0], "components": {
        "SphereCollider": {}, "CharacterInteractableObjectMarker": {"bandType": "Neutral"}}})")
                      .RequireComponent<CharacterInteractableObjectMarker>();
    EXPECT_EQ(Loader().GetClosestPlayerSpawnPoint(farEnd).x, 12);
    // Changed in place with no frame played, so every lookup has to judge the markers afresh. The
    // marker at x 17 stands on the second tile and rules out its spawn point only while it is a
    // working enemy.
    other.bandType = BandType::AllEnemy;
    EXPECT_EQ(Loader().GetClosestPlayerSpawnPoint(farEnd).x, 0);
    other.SetIsWork(false);
    EXPECT_EQ(Loader().GetClosestPlayerSpawnPoint(farEnd).x, 12);
}

TEST_F(LocationLoading, AReloadPutsThePlayerOnASpawnPoint) {
    Start();
    Staging::Teleport(*this, {4, 0, 4});
    const RoutineHandle reload = Loader().ReloadLocation();
    // The handle turns false once the reload has finished.
    ASSERT_TRUE(PlayUntil([&] { return !reload; }));
    EXPECT_LT(Distance(Staging::Player().Position(), Axis::up), 0.2f);
}

}  // namespace
}  // namespace scrap
