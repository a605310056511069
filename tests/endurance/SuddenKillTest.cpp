#include <signal.h>
#include <sys/wait.h>

#include <set>

#include "EnduranceTest.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Random.h"
#include "engine/serial/Content.h"
#include "engine/store/Store.h"
#include "engine/ui/Interface.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/campaign/Bot.h"
#include "support/TemporaryFolder.h"

namespace scrap {
namespace {

using enum ResourceType;

constexpr int saves = 20;
constexpr int killsOfEachSave = 10;
constexpr int longestLifeInMicroseconds = 80'000;
constexpr int wealth = 100'000;
/// Every station of the yard takes two for one.
constexpr int inputOfACraft = 2;
const std::vector<ResourceType> products{Toilet, Ware, Butter};

DriverOptions InSpendingYard(const TemporaryFolder& save, int seed) {
    DriverOptions options;
    options.saveFolder = save.path;
    options.overlayFolders = {"tests/content"};
    options.seed = seed;
    options.prepare = [] { Content::Put("locations/slum", Content::Load("yards/spending").Dump()); };
    return options;
}

void GiveWealth(const TemporaryFolder& save) {
    Driver driver(InSpendingYard(save, 1));
    driver.Start();
    for (const ResourceType type : ValuesOf<ResourceType>()) {
        if (!std::ranges::count(products, type)) Staging::Player().inventoryDataHolder->AddResource(type, wealth);
    }
}

void SpendSomewhere(Driver& driver) {
    auto pads = Bot::Around<InteractableAreaHelper>();
    std::erase_if(pads, [](const Ref<InteractableAreaHelper>& zone) {
        return !zone->isWork || zone->GetObject().IsUnder(Staging::Player().GetObject());
    });
    Staging::Teleport(driver, pads[Random().Range(0, static_cast<int>(pads.size()))]->Position());
    for (int round = 0; round < 6; ++round) {
        driver.Play(0.2f);
        for (const char* path : {"CraftPanel/Small", "MeleePanel/Buy"}) {
            if (Interface::CanPress(Driver::FindObject(path))) driver.Tap(path);
        }
    }
}

/// Writes a byte to `ready` once the save has loaded, and ends by itself only at an error.
[[noreturn]] void SpendUntilKilled(const DriverOptions& options, int ready) {
    Errors::Guard({}, [&] {
        Driver driver(options);
        driver.Start();
        if (write(ready, "!", 1) != 1) return;
        while (Errors::Count() == 0) SpendSomewhere(driver);
    });
    for (const std::string& error : Errors::Take()) std::fprintf(stderr, "%s\n", error.c_str());
    _exit(1);
}

/// False when the game ended by itself first.
bool PlayAndKill(const DriverOptions& options, int microseconds) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t game = fork();
    if (game < 0) return false;
    if (game == 0) SpendUntilKilled(options, ready[1]);
    close(ready[1]);
    char byte = 0;
    if (read(ready[0], &byte, 1) == 1) usleep(microseconds);
    close(ready[0]);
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
            if (key.starts_with("Loc_1_2_") && Stored(key).Find("craftCount")) ReadQueue(Stored(key), Ware);
        }
        const Json splitQueues = Stored("SplitTimeCraft");
        if (const Json* parts = splitQueues.Find("saveParts")) {
            for (const Json& part : parts->AsArray()) ReadQueue(part.At("craftData"), Butter);
        }
        ReadWeapons();
        for (const auto& [input, product] : {std::pair(Battery, Toilet), {Linen, Ware}, {Cheese, Butter}}) {
            worth[input] += inputOfACraft * worth[product];
            if (worth[product] > 0) bought.insert(NameOf(product));
        }
    }

    void ReadBlocker(const std::string& key) {
        const Json blocker = Stored(key);
        for (const Json& paid : blocker.At("addedResource").AsArray()) worth[Nail] += paid.At("count").AsInt();
        const std::string tile = key.substr(key.rfind("Loc_"), std::strlen("Loc_1_4"));
        const bool isTileOpen = Store::GetString(tile).find("true") != std::string::npos;
        EXPECT_EQ(blocker.At("isOpen").AsBool(), isTileOpen) << key;
        if (isTileOpen) bought.insert("tile");
    }

    void ReadQueue(const Json& queue, ResourceType product) { worth[product] += queue.At("craftCount").AsInt(); }

    void ReadWeapons() {
        const std::string held = Stored("PlayerWeaponData").At("curMelleeWeaponUdentificator").AsString();
        for (const Json& rung : Content::Load("data/weapon-upgrades").At("meleeWeaponUpgrade").AsArray()) {
            if (const Json* price = rung.Find("needResourcesToUpgrade")) {
                for (const auto& [name, count] : price->AsObject())
                    worth[*ParseEnum<ResourceType>(name)] += count.AsInt();
                bought.insert("weapon");
            }
            if (rung.At("weapon").AsString().ends_with("/" + held)) break;
        }
    }

    ResourceTable worth;
    std::set<std::string> bought;
};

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
    for (int seed = 0; seed < saves * killsOfEachSave;) {
        const TemporaryFolder save;
        GiveWealth(save);
        for (int kill = 0; kill < killsOfEachSave; ++kill) {
            const DriverOptions options = InSpendingYard(save, ++seed);
            ASSERT_TRUE(PlayAndKill(options, random.Range(0, longestLifeInMicroseconds))) << "seed " << seed;
            Books books = ReadBooks(options);
            for (const ResourceType type : ValuesOf<ResourceType>()) {
                if (std::ranges::count(products, type)) continue;
                ASSERT_EQ(books.worth[type], wealth) << NameOf(type) << ", seed " << seed;
            }
            bought.merge(books.bought);
        }
    }
    EXPECT_EQ(bought, (std::set<std::string>{"tile", "weapon", "Toilet", "Ware", "Butter"}));
}

}  // namespace
}  // namespace scrap
