/*
 * Feeds small location files to the layout parser and to the steps that build on it: expansion
 * into objects, the collection of blocker costs and the placing of things and scenery. File()
 * wraps a map and a tile list in a fixed header and Layout() parses the result, so a test spells
 * out only what it is about.
 */
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "world/layout/LocationFormat.h"
#include "world/layout/TilePlan.h"

namespace scrap {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocationFormat : public EngineTest {
protected:
    // Both arguments are the inside of their JSON brackets: `map` is a list of quoted rows,
    // `tiles` a list of members.
    static std::string File(const std::string& map, const std::string& tiles) {
        return R"({"location": "Loc_2_Dump", "keys": "Loc_2_", "theme": "slum/yard", "map": [)" + map +
               R"(], "tiles": {)" + tiles + "}}";
    }

    static LocationLayout Layout(const std::string& map, const std::string& tiles) {
        return LocationLayout::Parse(Json::Parse(File(map, tiles)));
    }
};

TEST_F(LocationFormat, TilesOpenFromTheirLatestNeighbourAndBridgesGetDoors) {
    // Tile 4 touches both 1 and 3 and opens from 3, the later one. Tile 5 has only water beside
    // it, so it must name its origin, and the bridge gives 3 a door to the east and 5 one to the
    // west. Cells count rows upwards: {2, 1} is the ~, two columns right of tile 1 and one row up.
    const LocationLayout layout =
        Layout(R"("2 3 ~ 5", "1 4 . .")", R"("1": {}, "2": {}, "3": {}, "4": {}, "5": {"from": 3})");
    EXPECT_EQ(layout.Find(TileKey::Loc_2_3)->Center(), Vector3(12, 0, 12));
    EXPECT_THAT(layout.Find(TileKey::Loc_2_4)->from, ElementsAre(TileKey::Loc_2_3));
    EXPECT_EQ(layout.Find(TileKey::Loc_2_3)->doors, "E");
    EXPECT_EQ(layout.Find(TileKey::Loc_2_5)->doors, "W");
    EXPECT_TRUE(layout.IsWater({2, 1}));
}

TEST_F(LocationFormat, MistakesAreNamed) {
    struct Case {
        const char *map, *tiles, *message;
    };
    for (const Case& mistake : {
             Case{R"("1 1")", R"("1": {})", "1 is there twice"},
             Case{R"("1")", R"("1": {}, "2": {})", "tile 2: it is not on the map"},
             Case{R"("1 99")", R"("1": {}, "99": {})", "Loc_2_99"},
             Case{R"("1 . 2")", R"("1": {}, "2": {})", "no tile before it"},
             Case{R"("1 .", ". 2")", R"("1": {}, "2": {"from": 1})", "not in its row or column"},
             Case{R"("1 2")", R"("1": {"shut": "E"}, "2": {"from": 1})", "is shut"},
             Case{R"("1 2 3")", R"("1": {}, "2": {"from": 3}, "3": {"from": 2})", "nothing that is open"},
             Case{R"("1")", R"("1": {"things": ["can 1 2 oops"]})", "not key=value"},
         }) {
        // The parse sits in a lambda because the matcher has to make the call itself to catch what
        // it throws.
        EXPECT_THAT([&] { Layout(mistake.map, mistake.tiles); },
                    testing::ThrowsMessage<DataError>(HasSubstr(mistake.message)));
    }
}

TEST_F(LocationFormat, AThingsLineGivesItsPlaceAndArguments) {
    const Placement thing = Placement::Parse("trash/can -3 4.5 90 name=Bin y=1 hp=8 table=@a loot=A,B cost=Nail:2");
    EXPECT_EQ(thing.position, Vector3(-3, 1, 4.5f));
    EXPECT_EQ(thing.yaw, 90);
    EXPECT_EQ(thing.ObjectName(), "Bin");
    // The values keep their kinds: 8 is a number, a comma makes a list and a colon an object. The
    // name and y are used up by the placement and do not turn up among the arguments.
    EXPECT_EQ(thing.args.Dump(), R"({"hp":8,"table":"@a","loot":["A","B"],"cost":{"Nail":2}})");
}

TEST_F(LocationFormat, ThingsAndBlockersGetTheirIdentifiersAndKeys) {
    // These prefabs copy their parameters into a Note, which makes what they were given visible in
    // the expanded text.
    Content::Put("prefabs/can", R"({"params": {"id": ""}, "components": {"Note": "$id"}})");
    Content::Put(
        "prefabs/blockers/empty",
        R"({"params": {"tile": "", "key": 0, "also": []}, "components": {"Note": ["$tile", "$key", "$also"]}})");
    const std::string file =
        File(R"("1 2 3")", R"("1": {"things": ["can 4 4", "can -4 4"]}, "2": {}, "3": {"with": 2})");
    const Json tile = ExpandLocation(Json::Parse(file)).At("objects").AsArray()[1];
    const std::string expanded = ExpandTemplate(tile, "test").Dump();
    // The second can on a tile gets a number to keep its identifier unique. Tile 3 opens together
    // with 2, so it is listed in the `also` of 2's blocker.
    for (const char* note :
         {R"("Note":"Loc_2_1_can")", R"("Note":"Loc_2_1_can_2")", R"(["Loc_2_2",201,["Loc_2_3"]])"}) {
        EXPECT_THAT(expanded, HasSubstr(note));
    }
}

TEST_F(LocationFormat, CostsReachTheRemoteConfigurationByTileNumber) {
    Content::Put("locations/dump", File(R"("1 2")", R"("1": {}, "2": {"cost": {"Brick": 5}})"));
    EXPECT_THAT(CollectBlockerCosts().Dump(),
                HasSubstr(R"({"index":201,"cost":{"savedData":[{"resourceType":30,"resourceCount":5}]}})"));
}

TEST_F(LocationFormat, PropsKeepOffThePadsTheSpawnPointAndTheWays) {
    LocationLayout layout = Layout(R"(". 2 .", "3 1 4")", R"("1": {"propCount": 30}, "2": {}, "3": {}, "4": {})");
    for (layout.seed = 0; layout.seed < 10; ++layout.seed) {
        TilePlan plan(layout, layout.tiles[0]);
        PlaceThings(plan);
        PlaceScenery(plan);
        std::vector<Bounds> mustBeFree = plan.inView;
        // A strip 3 wide across the whole tile covers the ways to both 3 and 4.
        mustBeFree.push_back(GroundPatch({}, {tileSize, 3}));
        mustBeFree.push_back(StripTowards(allSides[0], 3, 0, halfTile));

        int solids = 0;
        for (const Json::Array* wave : {&plan.decoration, &plan.houses}) {
            for (const Json& piece : *wave) {
                // Pieces without a collider block nobody and may lie anywhere.
                if (!piece.At("components").Find("BoxCollider")) continue;
                ++solids;
                EXPECT_FALSE(MeetsAny(GroundPatch(ReadAs<Vector3>(piece.At("position")), Vector2(0.1f)), mustBeFree));
            }
        }
        // Keeps the test from passing just because hardly anything was placed.
        EXPECT_GT(solids, 4);
    }
}

}  // namespace
}  // namespace scrap
