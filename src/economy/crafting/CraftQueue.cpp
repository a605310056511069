/*
 * Settles queued crafts: CatchUp works out how many are due, and Produce books them.
 */
#include "economy/crafting/CraftQueue.h"

#include "economy/inventory/InventoryDataHolder.h"

namespace scrap {

void CraftQueue::Describe(Fields<CraftQueue>& fields) { FIELDS(leftTimeInSeconds, craftCount); }

void CraftQueue::Produce(int count, const Recipe& recipe, InventoryDataHolder& inventory) {
    inventory.AddResource(recipe.outResource, TruncateToInt(static_cast<double>(count) * recipe.countOutResource));
    craftCount -= count;
    // Needs the reduced craftCount: with 3 crafts left at 2.5 seconds each, 7.5 is cut to 7.
    leftTimeInSeconds = std::trunc(recipe.craftTime * static_cast<float>(craftCount));
}

bool CraftQueue::CatchUp(double seconds, const Recipe& recipe, InventoryDataHolder& inventory) {
    // The conversion saturates: without a saved moment the span is about two thousand years.
    const int begun = TruncateToInt(std::ceil(static_cast<float>(seconds) / recipe.craftTime));
    // A craft that has begun counts in full: 25 seconds at 10 each give 3, but a queue of 2 yields
    // 2.
    const int due = std::min(begun, craftCount);
    if (due <= 0) return false;
    Produce(due, recipe, inventory);
    return true;
}

}  // namespace scrap
