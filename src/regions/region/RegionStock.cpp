/*
 * Refills the region's stock from its record, and hands it to the player while the player stands
 * in the collecting area. Entering starts a transfer that reports each portion to HandOver, and
 * leaving stops it. Additions and handovers are both announced and saved at once.
 */
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/MoveResourceController.h"
#include "framework/ads/ADSController.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "regions/region/RegionController.h"

namespace scrap {
namespace {

constexpr const char* adPlace = "ad_interstitial_loot_region_base";
constexpr float arcHeight = 3;

}  // namespace

void RegionController::RestoreStock() {
    for (const auto& [type, amount] : data.regionResource.GetResource()) {
        // An entry that cannot be handed over would hold up all those after it.
        if (amount > 0 && IsDefined(type)) inventoryDataHolder->AddResource(type, amount);
    }
    isStockRestored = true;
    // Subscribed only after the refill. Otherwise each restored amount would be announced as new
    // and saved while the rest of the stock was still missing.
    inventoryDataHolder->OnResourceAdd.Subscribe(this, &RegionController::Stock_OnResourceAdd);
}

void RegionController::Stock_OnResourceAdd(ResourceType type, int amount) {
    OnResourceAdd(type, amount);
    Save();
}

void RegionController::CollectArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    isCollecting = true;
    // A transfer still running is stopped before its handle is overwritten, or it would go on with
    // nothing left to stop it.
    stockTransfer.Stop();
    stockTransfer = Singleton::GetSingleton<MoveResourceController>().MoveSomeResourceFromInventory(
        inventoryDataHolder->GetAllResource(), *inventoryDataHolder, {this, &RegionController::HandOver});
    ADSController::OfferInterstitial(adPlace);
    uIController->InvokeRegionShowResources(collectedResourceUIPosition, inventoryDataHolder->GetAllResource(), this);
}

void RegionController::CollectArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) StopCollecting();
}

// The flights are only for show, one per unit, while the inventory is credited once: a count of 5
// gives five flights and one addition of 5. The event then carries what is left in the stock, not
// the count moved.
void RegionController::HandOver(ResourceType type, int count) {
    auto& mover = Singleton::GetSingleton<MoveResourceController>();
    for (int unit = 0; unit < count; ++unit) {
        mover.MoveOneResourceAnimation(type, GetObject(), player->GetObject(), Vector3(0), Axis::up,
                                       Axis::up * arcHeight);
    }
    player->inventoryDataHolder->AddResource(type, count);
    OnResourceRemove(type, inventoryDataHolder->GetResource(type));
    Save();
}

void RegionController::StopCollecting() {
    isCollecting = false;
    stockTransfer.Stop();
    uIController->InvokeRegionHideResources();
}

}  // namespace scrap
