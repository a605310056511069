#pragma once

#include "economy/crafting/ResourcesCraftTable.h"

namespace scrap {

class InventoryDataHolder;

/// The crafts of one recipe that were paid for and are not made yet, as they are saved.
struct CraftQueue {
    using Recipe = ResourcesCraftTable::CraftResourceData;

    static void Describe(Fields<CraftQueue>& fields);

    /// Hands over the output of `count` crafts and takes them off the queue.
    void Produce(int count, const Recipe& recipe, InventoryDataHolder& inventory);
    /// Produces every craft that was begun within `seconds`. False when there was none.
    bool CatchUp(double seconds, const Recipe& recipe, InventoryDataHolder& inventory);

    /// As of the last finished craft; the game never reads it back.
    float leftTimeInSeconds = 0;
    int craftCount = 0;
};

}  // namespace scrap
