/*
 * Checks once a second whether the player carries what a taxi's repair still lacks, and shows the
 * guide line when he does. Each check subtracts the deliveries from the stop's cost and asks the
 * inventory for the rest.
 */
#include "transport/taxi/TaxiResourceCollectPathVisualizer.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "player/character/PlayerController.h"
#include "transport/taxi/BrokenTaxiStop.h"

namespace scrap {
namespace {

constexpr float checkPeriod = 1;

/// What is still owed; once that is nothing, the types that were paid exactly, each with 0.
ResourceTable Remaining(const ResourceTable& openCost, const ResourceTable& addedResource) {
    // With costs of 10 and 4 and payments of 6 and 4, only the first type is returned, with 4.
    // Once 10 and 4 are paid, both come back with 0. An overpaid type is in neither table.
    ResourceTable owed;
    ResourceTable settled;
    for (const auto& [type, cost] : openCost) {
        const int missing = cost - addedResource.GetOr(type);
        if (missing > 0) owed[type] = missing;
        if (missing == 0) settled[type] = 0;
    }
    return owed.IsEmpty() ? settled : owed;
}

}  // namespace

REGISTER_TYPE(TaxiResourceCollectPathVisualizer);

TaxiResourceCollectPathVisualizer::TaxiResourceCollectPathVisualizer() {
    calculateTimeout = 0.01f;
    arrivalDistance = 1;
}

void TaxiResourceCollectPathVisualizer::Describe(Fields<TaxiResourceCollectPathVisualizer>& fields) {
    fields.Base<GuideLine>();
    FIELDS(destanationPoint);
}

Routine TaxiResourceCollectPathVisualizer::CheckToShowRoutine() {
    while (true) {
        co_await Seconds(checkPeriod);
        CheckToShow();
    }
}

void TaxiResourceCollectPathVisualizer::CheckToShow() {
    if (!isCostKnown) {
        // The check that first finds a cost still returns, so the inventory is first asked one
        // period later.
        isCostKnown = !destanationPoint->Cost().IsEmpty();
        return;
    }
    const InventoryDataHolder& inventory = *Singleton::GetSingleton<PlayerController>().inventoryDataHolder;
    // Showing the line ends the checks for good.
    if (inventory.HasResource(Remaining(destanationPoint->Cost(), destanationPoint->Delivered()))) ShowLine();
}

}  // namespace scrap
