/*
 * Checks that a game killed at any moment neither loses nor doubles a payment. A forked child
 * plays on a save and buys at random places until the parent kills it; the parent then opens the
 * same save and turns every purchase back into its price. For each raw resource, what is held plus
 * what was spent must equal the wealth given at the start. One save goes through several kills, so
 * damage from one would carry into the next reading.
 */
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>

#include <set>

#include "EnduranceTest.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/statue/Statue.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/serial/Codec.h"
#include "engine/serial/Content.h"
#include "engine/store/Store.h"
#include "engine/ui/Interface.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/campaign/Bot.h"
#include "support/TemporaryFolder.h"
#include "transport/boat/BoatBuilder.h"
#include "transport/taxi/BrokenTaxiStop.h"
#include "transport/taxi/PayingTaxiStop.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

using enum ResourceType;

constexpr int saves = 20;
constexpr int killsOfEachSave = 10;
// Counted in real time from the moment the save has loaded. It stays under a million, beyond which
// `usleep` may refuse.
constexpr int longestLifeInMicroseconds = 400'000;
constexpr int wealth = 100'000;
/// Every station of the yard takes two for one.
constexpr int inputOfACraft = 2;
const std::vector<ResourceType> products{Toilet, Ware, Butter};
/// As the yard has them.
const std::vector<ResourceTable> boatStages{{{Glue, 4}}, {{Glue, 3}, {Brochure, 3}}, {{Brochure, 2}}};
const ResourceTable hireCost{{Apple, 5}, {Rope, 2}};
constexpr int hiredType = 1;

/// Every life starts three hours after the last, so that the statue's stages get built.
DriverOptions InSpendingYard(const TemporaryFolder& save, int seed) {
    constexpr int hoursBetweenLives = 3;
    // Seed 4 gives hour 24, which is day 2 at 00:00. The last seed, 200, gives hour 612, day 26 at
    // 12:00, so the month never overflows.
    const int hour = 12 + hoursBetweenLives * seed;
    DriverOptions options;
    options.saveFolder = save.path;
    options.overlayFolders = {"tests/content"};
    options.seed = seed;
    options.now = fmt::format("2026-01-{:02}T{:02}:00:00", 1 + hour / 24, hour % 24);
    options.prepare = [] {
        Content::Put("locations/slum", Content::Load("yards/spending").Dump());
        // Where its two taxis go.
        Content::Put("locations/dump", Content::Load("yards/annex").Dump());
    };
    return options;
}

void GiveWealth(const TemporaryFolder& save) {
    DriverOptions options = InSpendingYard(save, 0);
    // The region, and so its hire spot, is the player's; the wreck waits for its repair.
    options.records = {
        {"DataMigratedRegionDataController", "1"},
        {"RegionData", R"({"regionDataList": [{"location": 0, "uniqueId": "Region_Suburbs", "isPlayerRegion": true,
            "isPlayerCathRegionOnce": true, "isCatchedOnMap": true, "killedRegionDefenceBosses": [0, 1, 2]}]})"},
        {"Loc_1_4_Wreck", R"({"isBroken": true})"}};
    Driver driver(options);
    driver.Start();
    for (const ResourceType type : ValuesOf<ResourceType>()) {
        // Products are not given, because the books count them as their inputs: a gift of 100,000
        // Ware would appear as 200,000 Linen that nobody had.
        if (!std::ranges::count(products, type)) Staging::Player().inventoryDataHolder->AddResource(type, wealth);
    }
}

/// The seat of a taxi that has been paid for would only start a ride.
bool IsPaidSeat(const InteractableAreaHelper& zone) {
    const auto* stop = zone.GetObject().GetComponentInParent<PayingTaxiStop>();
    return stop && stop->IsOpen();
}

void SpendSomewhere(Driver& driver) {
    // A taxi ride may have taken the player to another location.
    if (Staging::Loader().curLocationKey != LocationKey::Loc_1_Slum) Staging::Load(driver, LocationKey::Loc_1_Slum);
    auto pads = Bot::Around<InteractableAreaHelper>();
    // Leaves out zones that are switched off, zones that belong to the player himself, and seats
    // that would only carry him away.
    std::erase_if(pads, [](const Ref<InteractableAreaHelper>& zone) {
        return !zone->isWork || zone->GetObject().IsUnder(Staging::Player().GetObject()) || IsPaidSeat(*zone);
    });
    Staging::Teleport(driver, pads[Random().Range(0, static_cast<int>(pads.size()))]->Position());
    for (int round = 0; round < 6; ++round) {
        driver.Play(0.2f);
        for (const char* path : {"CraftPanel/Small", "MeleePanel/Buy", "HirePanel/Buy"}) {
            if (Interface::CanPress(Driver::FindObject(path))) driver.Tap(path);
        }
    }
}

/// Writes a byte to `ready` once the save has loaded, and ends by itself only at an error.
[[noreturn]] void SpendUntilKilled(const DriverOptions& options, int ready) {
    Errors::Guard({}, [&] {
        Driver driver(options);
        driver.Start();
        // The parent starts its clock at this byte, so the random lifetime covers spending and not
        // loading.
        if (write(ready, "!", 1) != 1) return;
        while (Errors::Count() == 0) SpendSomewhere(driver);
    });
    for (const std::string& error : Errors::Take()) std::fprintf(stderr, "%s\n", error.c_str());
    // `_exit` skips the exit handlers and buffered output that the fork copied from the parent.
    // The parent sees a normal exit instead of a kill and fails the test.
    _exit(1);
}

/// False when the game ended by itself first.
bool PlayAndKill(const DriverOptions& options, int microseconds) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    // The child gets a copy of the whole process, so no driver may be alive here. `GiveWealth` and
    // `ReadBooks` each end theirs before they return.
    const pid_t game = fork();
    if (game < 0) return false;
    if (game == 0) SpendUntilKilled(options, ready[1]);
    // With the parent's write end closed, `read` returns 0 if the child dies before it is ready.
    // Left open, it would wait forever.
    close(ready[1]);
    char byte = 0;
    if (read(ready[0], &byte, 1) == 1) usleep(microseconds);
    close(ready[0]);
    // If the child has already ended, it keeps its process id until `waitpid`, so the signal can
    // hit no other process, and the status still tells of the exit.
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

Json Stored(const std::string& key) { return Json::Parse(Store::GetString(key, "{}")); }

/// What the save holds, with all that was bought counted as what it cost.
struct Books {
    void Read() {
        const Json inventory = Stored("Player_InventoryData");
        for (const Json& entry : inventory.At("savedResources").AsArray()) {
            worth[ResourceType(entry.At("type").AsInt())] += entry.At("count").AsInt();
        }
        for (const std::string& key : Store::Keys()) {
            EXPECT_FALSE(key.ends_with("_Unreadable")) << key;
            if (key.ends_with("_BlockerObject")) ReadBlocker(key);
            // A queued craft has been paid for but has not yet given its product, so it is booked
            // as one product.
            if (key.starts_with("Loc_1_2_") && Stored(key).Find("craftCount")) ReadQueue(Stored(key), Ware);
        }
        const Json splitQueues = Stored("SplitTimeCraft");
        if (const Json* parts = splitQueues.Find("saveParts")) {
            for (const Json& part : parts->AsArray()) ReadQueue(part.At("craftData"), Butter);
        }
        ReadWeapons();
        ReadTaxis();
        ReadBoat(ReadAs<BoatBuilder::SaveLoadData>(Stored("Loc_1_8_Yard")));
        ReadStatue(ReadAs<Statue::SaveData>(Stored("Loc_1_3_Statue")));
        ReadHire();
        // Must come after the inventory and the queues, when the product counts are complete: 3
        // Ware, held or queued, add 6 Linen. No product is the input of another, so the order of
        // the pairs does not matter.
        for (const auto& [input, product] : {std::pair(Battery, Toilet), {Linen, Ware}, {Cheese, Butter}}) {
            worth[input] += inputOfACraft * worth[product];
            if (worth[product] > 0) bought.insert(NameOf(product));
        }
    }

    void ReadBlocker(const std::string& key) {
        const Json blocker = Stored(key);
        for (const Json& paid : blocker.At("addedResource").AsArray()) worth[Nail] += paid.At("count").AsInt();
        // Cuts seven characters from the last "Loc_", so a key ending in "Loc_1_4_BlockerObject"
        // gives the tile "Loc_1_4".
        const std::string tile = key.substr(key.rfind("Loc_"), std::strlen("Loc_1_4"));
        const bool isTileOpen = Store::GetString(tile).find("true") != std::string::npos;
        // The blocker and its tile are separate records. A kill that let only one of them through
        // would show here.
        EXPECT_EQ(blocker.At("isOpen").AsBool(), isTileOpen) << key;
        if (isTileOpen) bought.insert("tile");
    }

    void ReadQueue(const Json& queue, ResourceType product) { worth[product] += queue.At("craftCount").AsInt(); }

    void ReadWeapons() {
        const std::string held = Stored("PlayerWeaponData").At("curMelleeWeaponUdentificator").AsString();
        // The upgrades form a ladder, so holding one weapon means that every priced rung up to it
        // was bought. The loop adds the held rung's price before it stops. The slash keeps a name
        // from matching the end of a longer one.
        for (const Json& rung : Content::Load("data/weapon-upgrades").At("meleeWeaponUpgrade").AsArray()) {
            if (const Json* price = rung.Find("needResourcesToUpgrade")) {
                for (const auto& [name, count] : price->AsObject())
                    worth[*ParseEnum<ResourceType>(name)] += count.AsInt();
                bought.insert("weapon");
            }
            if (rung.At("weapon").AsString().ends_with("/" + held)) break;
        }
    }

    void Add(const ResourceTable& table) {
        for (const auto& [type, count] : table) worth[type] += count;
    }

    /// Their payments stay booked after the ride is paid for.
    void ReadTaxis() {
        const auto fare = ReadAs<FirstBlocked_TaxiDestanationPoint::SaveData>(Stored("Loc_1_7_Paid"));
        Add(fare.addedResource.GetResource());
        if (fare.isOpen) bought.insert("taxi");
        const auto repair = ReadAs<OneBroken_TaxiDestanationPoint::SaveData>(Stored("Loc_1_4_Wreck"));
        Add(repair.addedResource.GetResource());
        if (repair.isRepaired) bought.insert("repair");
    }

    void ReadBoat(const BoatBuilder::SaveLoadData& boat) {
        // Finished stages count at full price, and the current one by what has been paid in. At
        // level 2 that is 7 Glue and 3 Brochure plus the part payment.
        for (int stage = 0; stage < boat.curUpgradeLevel; ++stage) Add(boatStages.at(stage));
        Add(boat.addedResource.GetResource());
        if (boat.curUpgradeLevel > 0) bought.insert("boat stage");
    }

    void ReadStatue(const Statue::SaveData& statue) {
        const Json levels = Content::Load("prefabs/places/statue").At("components").At("Statue").At("levelsData");
        for (int level = 0; level < Count(levels.AsArray()); ++level) {
            const auto& stages = levels.AsArray()[level].At("buildStages").AsArray();
            for (int stage = 0; stage < Count(stages); ++stage) {
                // Skips what is not built yet. At level 1, stage 2, all stages of level 0 count,
                // and stages 0 and 1 of level 1.
                if (level > statue.level || (level == statue.level && stage >= statue.stage)) continue;
                for (const auto& [name, count] : stages[stage].At("requiredResources").AsObject())
                    worth[*ParseEnum<ResourceType>(name)] += count.AsInt();
                bought.insert("statue stage");
            }
        }
        Add(statue.spentResources.GetResource());
    }

    void ReadHire() {
        const Json regions = Stored("RegionData").At("regionDataList");
        // Looks at the first region, the one that `GiveWealth` handed to the player. A hire is
        // booked whole or not at all.
        const Json* hired = regions.AsArray().at(0).Find("hiredRegionZuvo");
        if (!hired || !std::ranges::count(hired->AsArray(), Json(hiredType))) return;
        Add(hireCost);
        bought.insert("worker");
    }

    ResourceTable worth;
    std::set<std::string> bought;
};

// Takes the options by value, so the change to `scene` stays in here.
Books ReadBooks(DriverOptions options) {
    options.scene = "";
    Driver driver(options);
    driver.Start();
    EXPECT_EQ(Store::DamagedFile(), "");
    Books books;
    books.Read();
    return books;
}

using SuddenKill = EnduranceTest;

TEST_F(SuddenKill, NothingPaidIsLostOrDoubled) {
    RandomStream random;
    std::set<std::string> bought;
    // The inner loop advances the seed, so each save uses up ten. Lives run from 1 to 200; 0
    // belongs to `GiveWealth`.
    for (int seed = 0; seed < saves * killsOfEachSave;) {
        const TemporaryFolder save;
        GiveWealth(save);
        for (int kill = 0; kill < killsOfEachSave; ++kill) {
            const DriverOptions options = InSpendingYard(save, ++seed);
            ASSERT_TRUE(PlayAndKill(options, random.Range(0, longestLifeInMicroseconds))) << "seed " << seed;
            // Reads with the options of the life just killed, so the clock starts at the same hour
            // and no extra building time comes due.
            Books books = ReadBooks(options);
            for (const ResourceType type : ValuesOf<ResourceType>()) {
                if (std::ranges::count(products, type)) continue;
                // Equality catches both errors: a lost payment gives less than 100,000, a doubled
                // one more.
                ASSERT_EQ(books.worth[type], wealth) << NameOf(type) << ", seed " << seed;
            }
            bought.merge(books.bought);
        }
    }
    // The sums would also balance if nothing were ever bought. This demands that each kind of
    // purchase turned up at least once over all the lives.
    EXPECT_EQ(bought, (std::set<std::string>{"tile", "weapon", "Toilet", "Ware", "Butter", "taxi", "repair",
                                             "boat stage", "statue stage", "worker"}));
}

}  // namespace
}  // namespace scrap
