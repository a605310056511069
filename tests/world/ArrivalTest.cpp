/*
 * Counts how often a zone hears of the player when a start, a load, a respawn, a taxi, a boat or a
 * cart brings him there. The fixture puts a small location in place of the slum, with a zone that
 * writes to the log, and the tests count the matching lines among those that GameTest collects.
 * The harbour fixture keeps that zone but swaps the location once more. Counts run from the start
 * of a test, so later expectations include earlier visits.
 */
#include <regex>

#include "engine/serial/Content.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "playtest/Staging.h"
#include "support/GameTest.h"

namespace scrap {
namespace {

/// Whatever brings the player into a zone, the zone hears of it once, as it does when he walks in.
class Arrival : public GameTest {
protected:
    Arrival() {
        options.prepare = [] {
            // It logs "In" and "Out" with the path of whoever enters and leaves.
            Content::Put("prefabs/test/logged", R"({"params": {"wave": "None", "clear": 0},
                "components": {"TESTInteractablearea": {"interactableArea": "Zone"}},
                "children": [{"prefab": "prefabs/zones/box", "args": {"size": [2, 3, 2]}}]})");
            Content::Put("themes/test", R"({"bare": {}})");
            // Home lies on the spawn point [3, 0] of tile 1, so the player appears inside the zone
            // without having walked in.
            Content::Put("locations/slum", R"({"location": "Loc_1_Slum", "keys": "Loc_1_", "theme": "test/bare",
                "map": ["3", "2", "1"], "tiles": {
                    "1": {"doors": "S", "spawn": [3, 0], "things": ["test/logged 3 0 name=Home", "taxi/free 0 -6 -90 name=Free"]},
                    "2": {"start": true, "spawn": [3, 0]},
                    "3": {"start": true, "doors": "N", "spawn": [-3, 0], "things": ["taxi/last 0 6 90 name=Last"]}}})");
        };
    }

    /// Another zone that logs, from now on.
    Object& LoggedZoneAt(Vector3 place) {
        Object& zone = Spawn(R"({"prefab": "prefabs/test/logged"})");
        zone.SetPosition(place);
        Step(2);
        return zone;
    }

    int Count(const std::string& what) const {
        // The line must end in the player, with or without parents before him: "In Player" and "In
        // Barrow/Player" count, "In Barrow" does not.
        const std::regex line(what + " +(.*/)?Player$");
        return static_cast<int>(std::ranges::count_if(
            logLines, [&](const std::string& logged) { return std::regex_search(logged, line); }));
    }
    int Enters() const { return Count("In"); }
    int Exits() const { return Count("Out"); }

    static PlayerController& Player() { return Staging::Player(); }
};

TEST_F(Arrival, StartingLoadingAndRespawningInsideAZoneEnterIt) {
    Start();
    Play(1.2f);
    EXPECT_EQ(Enters(), 1) << "at the start";

    Staging::WalkTo(*this, {0, 0, 0});
    EXPECT_EQ(Exits(), 1);
    Staging::WalkTo(*this, {3, 0, 0});
    EXPECT_EQ(Enters(), 2) << "walking in";

    Staging::Load(*this, LocationKey::Loc_1_Slum);
    Play(1);
    EXPECT_EQ(Enters(), 3) << "after a load";

    Staging::WalkTo(*this, {0, 0, 0});
    Player().playerDamagable->Damage(1000);
    // He dies 3 units from the spawn point, so the distance check keeps this wait from ending
    // before he has been moved back.
    ASSERT_TRUE(PlayUntil([] { return Player().HasControl() && Distance(Player().Position(), {3, 0, 0}) < 1; }, 10));
    Play(0.5f);
    EXPECT_EQ(Enters(), 4) << "after a respawn";
    // These are the two walks out; neither the load nor the respawn adds an "Out".
    EXPECT_EQ(Exits(), 2);
}

TEST_F(Arrival, ATaxiSetsThePlayerDownInsideAZoneThatHeEnters) {
    Start();
    Play(1.2f);
    LoggedZoneAt(FindObject("Last/StepOut").Position());
    // Home has already been entered at the start, so the ride is measured against the count so
    // far.
    const int before = Enters();
    Staging::WalkTo(*this, FindObject("Free/Seat").Position());
    // He has to lose control first, or the wait for its return would be over before the ride
    // began.
    ASSERT_TRUE(PlayUntil([] { return !Player().HasControl(); }, 10));
    ASSERT_TRUE(PlayUntil([] { return Player().HasControl(); }, 30));
    Play(0.5f);
    EXPECT_LT(Distance(Player().Position(), FindObject("Last/StepOut").Position()), 1);
    EXPECT_EQ(Enters(), before + 1);
}

/// The harbour of tests/content, with the boat built.
class RideArrival : public Arrival {
protected:
    RideArrival() {
        // The capture copies the base fixture's hook before the assignment replaces it. The hook
        // runs first, so that the harbour overrides the slum it puts.
        options.prepare = [earlier = options.prepare] {
            earlier();
            Content::Put("locations/slum", Content::Load("yards/harbour").Dump());
        };
        options.records["Loc_1_1_Yard"] = R"({"curUpgradeLevel": 3, "isBuilded": true})";
    }
};

TEST_F(RideArrival, LeavingTheBoatInsideAZoneEntersIt) {
    Start();
    const Vector3 ashore = FindObject("FarDock/Ashore").Position();
    LoggedZoneAt(ashore);
    // The stick moves steer by time alone, so they depend on the harbour's layout and the boat's
    // speed; only the wait for a fish adapts to what happens.
    RunScript(R"(
        goto Yard/Landing
        wait 0.5
        tap BoatPrompt/Mount
        wait 1
        stick 1 0 1.8
        stick 0 1 1.2
        await 15 has Fish > 0
        stick 0 1 2.9
        stick -1 0 1.6
        wait 0.5
        tap BoatPrompt/Dismount
        wait 1
        expect get Player Object.path "Player")");
    // Aboard, the boat's sensor rides on him too, and is reported with him.
    EXPECT_GE(Enters(), 1);
    // He still stands in the zone, so getting off must not have logged a departure either.
    EXPECT_EQ(Exits(), 0);
    Staging::WalkTo(*this, ashore + Vector3(0, 0, -4));
    EXPECT_EQ(Exits(), 1);
}

TEST_F(RideArrival, PushingTheCartIntoAZoneEntersItOnceAndLettingGoThereChangesNothing) {
    Start();
    RunScript(R"(
        goto Barrow/Zone
        wait 0.5
        tap CartPrompt/Mount
        wait 1)");
    // The zone goes 3 units to the left, where the stick then pushes. With the player at x = 10
    // its middle is 7, and he is stopped once he is below 7.3, well inside.
    const float middle = LoggedZoneAt(Player().Position() + Vector3(-3, 0, 0)).Position().x;
    HoldStick({-1, 0});
    ASSERT_TRUE(PlayUntil([&] { return Player().Position().x < middle + 0.3f; }, 5));
    HoldStick({0, 0});
    EXPECT_EQ(Enters(), 1);
    RunScript(R"(
        wait 0.5
        tap CartPrompt/Dismount
        wait 1
        expect get Barrow CartController.isMounted false)");
    // Letting go must not look like leaving and coming back, which would make this 2 and the exits
    // 1.
    EXPECT_EQ(Enters(), 1);
    EXPECT_EQ(Exits(), 0);
}

}  // namespace
}  // namespace scrap
