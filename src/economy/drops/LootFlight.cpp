/*
 * Credits loot to an inventory first and then starts a flight of models that is only for show.
 */
#include "economy/drops/LootFlight.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/MoveResourceController.h"
#include "framework/registry/Singleton.h"

namespace scrap {

void GiveLoot(ResourceType type, int count, Object& source, InventoryDataHolder& receiver, int maxModels) {
    constexpr float releaseTime = 3;
    constexpr float arcHeight = 3;
    receiver.AddResource(type, count);
    // Only the models are capped: with a count of 50 and `maxModels` 10, the receiver gains 50
    // while 10 models fly.
    Singleton::GetSingleton<MoveResourceController>().MoveManyResourceAnimation(
        type, std::min(count, maxModels), releaseTime, source, receiver.GetObject(), Vector3(0), Axis::up,
        Axis::up * arcHeight);
}

}  // namespace scrap
