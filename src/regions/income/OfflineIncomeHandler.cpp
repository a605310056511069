/*
 * Credits a table of resources to the player's inventory and then plays a short show of flying
 * items for each type. Both routines run on the resource mover, and the number of flights is only
 * loosely tied to the amount.
 */
#include "regions/income/OfflineIncomeHandler.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/MoveResourceController.h"
#include "engine/core/Random.h"
#include "framework/registry/Singleton.h"
#include "player/character/PlayerController.h"

namespace scrap {
namespace {

constexpr float typePause = 0.3f;
constexpr float flightPause = 0.1f;
constexpr int amountPerFlight = 10;
constexpr float spawnRadius = 2;
const Vector3 targetOffset{0, 1, 0};
const Vector3 arcOffset{0, 3, 0};

}  // namespace

OfflineIncomeHandler::OfflineIncomeHandler()
    : playerController(Singleton::GetSingleton<PlayerController>()),
      moveResourceController(Singleton::GetSingleton<MoveResourceController>()) {}

void OfflineIncomeHandler::HandleResources(const ResourceTable& resources) const {
    moveResourceController->StartRoutine(Credit(*this, resources));
}

// The table is taken by value because the routine still reads it after its pauses, when the
// caller's temporary is gone.
Routine OfflineIncomeHandler::Credit(OfflineIncomeHandler handler, ResourceTable resources) {
    const Ref<MoveResourceController> mover = handler.moveResourceController;
    for (const auto& entry : resources) {
        // Everything is credited before the first pause, so the inventory does not depend on the
        // animation running to its end.
        mover->MoveSomeResourceToInventory({entry}, *handler.playerController->inventoryDataHolder);
    }
    for (const auto& entry : resources) {
        // Not awaited: the types start 0.3 s apart, and four flights at 0.1 s each can overlap the
        // next type.
        mover->StartRoutine(Fly(handler, entry.first, entry.second));
        co_await Seconds(typePause);
    }
}

Routine OfflineIncomeHandler::Fly(OfflineIncomeHandler handler, ResourceType type, int amount) {
    const Ref<Object> player = handler.playerController->GetObject();
    // One flight for every ten units, within the limits: 35 gives 3, 5 gives 0 and is raised to 1,
    // and 1000 gives 100 and is cut to 4.
    const int flights =
        std::clamp(amount / amountPerFlight, handler.minAnimatedResources, handler.maxAnimatedResources);
    for (int flight = 0; flight < flights; ++flight) {
        const Vector3 from = Flattened(Random().InsideUnitSphere()) * spawnRadius;
        handler.moveResourceController->MoveOneResourceAnimation(type, player, player, from, targetOffset, arcOffset);
        co_await Seconds(flightPause);
    }
}

}  // namespace scrap
