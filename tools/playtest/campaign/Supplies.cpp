/*
 * Works out where resources can come from, and fetches them by emptying cans or crafting at
 * benches. The looking half, `HasSource` with `BestCan` and `BestBench`, only reads the scene; the
 * acting half, `Get` with `Empty` and `Craft`, moves the bot. Both halves recurse through recipes,
 * since a bench's input may itself have to be crafted. After each trip the bag is counted again,
 * so a poor drop or a failed craft simply leads to another trip.
 */
#include "playtest/campaign/Supplies.h"

#include "economy/crafting/CraftWorkbench.h"
#include "economy/drops/DropTableData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/trash/TrashCan.h"
#include "economy/trash/WaterTrashCan.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "player/character/PlayerController.h"
#include "playtest/Staging.h"

namespace scrap {

namespace {

// Ends the search at this depth, which also stops recipes that feed each other from recursing for
// ever.
constexpr int longestRecipeChain = 3;
// Trips in a row without a gain; any gain starts the count again, and the thirteenth gives up.
constexpr int mostFruitlessTrips = 12;
// In metres of walking.
constexpr float effortOfEmptying = 18;
constexpr float effortOfWaiting = 40;

// Weights of 1 for the type and 3 for the rest give 0.25. A table without weights gives 0 instead
// of a division by zero.
float ShareOf(ResourceType type, const DropTableData& table) {
    float wanted = 0;
    float all = 0;
    for (const auto& [resource, weight] : table.dropItems) {
        all += weight;
        if (resource == type) wanted += weight;
    }
    return all > 0 ? wanted / all : 0;
}

}  // namespace

int Supplies::Held(ResourceType type) { return Staging::Player().inventoryDataHolder->GetResource(type); }

ResourceTable Supplies::Remaining(const ResourceTable& cost, const ResourceTable& paid) {
    ResourceTable remaining;
    for (const auto& [type, amount] : cost) {
        // What is paid in full or overpaid gets no entry, so an empty result means that nothing is
        // owed.
        if (amount > paid.GetOr(type)) remaining[type] = amount - paid.GetOr(type);
    }
    return remaining;
}

// Looks at each need by itself, and a source counts whatever the amount. An empty table can always
// be had.
bool Supplies::CanGet(const ResourceTable& amounts) {
    return std::ranges::all_of(
        amounts, [](const auto& need) { return Held(need.first) >= need.second || HasSource(need.first); });
}

bool Supplies::HasSource(ResourceType type, int depth) { return BestCan(type) || BestBench(type, depth); }

Ref<TrashCan> Supplies::BestCan(ResourceType type) {
    Ref<TrashCan> best;
    float leastEffort = infinity;
    for (const Ref<TrashCan>& can : Bot::Around<TrashCan>()) {
        const float yield =
            ShareOf(type, can->GetDropTableData()) * static_cast<float>(can->GetDropTableData().dropCount);
        const std::optional<float> distance = yield > 0 ? Bot::DistanceTo(can->Position()) : std::nullopt;
        if (!distance) continue;
        // Effort per piece expected: at a yield of 1, a full can 60 away costs 78 and beats an
        // empty one 22 away, which costs 80. Cans with no yield were dropped above, so this never
        // divides by zero.
        const float effort = (*distance + effortOfEmptying + (can->IsEmpty() ? effortOfWaiting : 0)) / yield;
        if (effort < leastEffort) std::tie(best, leastEffort) = std::pair(can, effort);
    }
    return best;
}

Ref<CraftWorkbench> Supplies::BestBench(ResourceType type, int depth) {
    if (depth >= longestRecipeChain) return nullptr;
    Ref<CraftWorkbench> best;
    float nearest = infinity;
    for (const Ref<CraftWorkbench>& bench : Bot::Around<CraftWorkbench>()) {
        if (bench->Recipe().outResource != type || !HasSource(bench->Recipe().inResource, depth + 1)) continue;
        // A bench without a way to it gets infinity, which is never less than `nearest`, so it is
        // not chosen.
        const float distance = Bot::DistanceTo(Bot::ZoneOf(*bench)->Position()).value_or(infinity);
        if (distance < nearest) std::tie(best, nearest) = std::pair(bench, distance);
    }
    return best;
}

bool Supplies::Get(const ResourceTable& amounts) {
    // Crafting one thing may use up another that was already in hand.
    for (int round = 0; round <= amounts.Count(); ++round) {
        for (const auto& [type, amount] : amounts) {
            if (!Get(type, amount)) return false;
        }
        if (Remaining(amounts, Staging::Player().inventoryDataHolder->GetAllResource()).IsEmpty()) return true;
    }
    return false;
}

// The amount is the total to hold, not what to add. Cans are preferred, and the best one is chosen
// anew for each trip.
bool Supplies::Get(ResourceType type, int amount) {
    for (int fruitless = 0; Held(type) < amount;) {
        const int before = Held(type);
        if (const Ref<TrashCan> can = BestCan(type)) {
            Empty(can);
        } else if (const Ref<CraftWorkbench> bench = BestBench(type); !bench || !Craft(bench, amount)) {
            return false;
        }
        fruitless = Held(type) > before ? 0 : fruitless + 1;
        if (fruitless > mostFruitlessTrips) return false;
    }
    return true;
}

void Supplies::Empty(Ref<TrashCan> can) {
    constexpr float patience = 12;
    constexpr float armsLength = 1.6f;
    bot.WalkTo(can->Position(), [&] { return Distance(can->Position(), Staging::Player().Position()) < armsLength; });
    // Waits for an empty can to fill, and then for the player's presence to empty it. A can that
    // is already full passes the first wait at once.
    bot.WaitUntil([&] { return !can->IsEmpty(); }, patience);
    bot.WaitUntil([&] { return can->IsEmpty(); }, patience);
}

bool Supplies::Craft(Ref<CraftWorkbench> bench, int amount) {
    const auto recipe = bench->Recipe();
    // Rounds up: wanting 7 with 2 held and 2 per craft takes 3 crafts.
    const int crafts = (amount - Held(recipe.outResource) + recipe.countOutResource - 1) / recipe.countOutResource;
    if (!Get(recipe.inResource, crafts * recipe.countInResource)) return false;

    // The input left once all crafts are paid for. It is taken before the first press, so the loop
    // can stop as soon as the stock has fallen that far.
    const int inputAfter = Held(recipe.inResource) - crafts * recipe.countInResource;
    bot.Enter(Bot::ZoneOf(*bench));
    for (int press = 0; press < crafts && Held(recipe.inResource) > inputAfter; ++press) {
        if (!bot.Press("CraftPanel/Small")) break;
        bot.Wait(0.2f);
    }
    bot.WaitUntil([&] { return Held(recipe.outResource) >= amount; },
                  recipe.craftTime * static_cast<float>(crafts) + 2);
    return true;
}

}  // namespace scrap
