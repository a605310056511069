/*
 * Runs a repeating exchange at the table's rate while the player is in the zone. Entering starts
 * two paced routines, one taking the input and one giving the output; leaving, running short or
 * destroying the house stops both. The controller supplies only the timing and the flying models,
 * so the inventory is checked and changed here.
 */
#include "economy/trade/TraideHouse.h"

#include "characters/people/TraiderController.h"
#include "economy/catalogue/ResourcesHelpData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/MoveResourceController.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/registry/Singleton.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(TraideHouse);

namespace {

const Vector3 playerOffset{0, 1, 0};
const Vector3 inputArc{0, 2, 0};
const Vector3 outputArc{0, 1, 0};
constexpr float tradeVolume = 0.5f;

}  // namespace

void TraideHouse::Describe(Fields<TraideHouse>& fields) {
    FIELDS(traderArea, resourceMovePoint, tradeTable, traider, inResourceImage, outResourceImage, inResourceText,
           outResourceText);
}

void TraideHouse::Validate() {
    // Rate() goes through tradeTable, so the null test has to come first.
    if (!tradeTable || Rate().countInResource < 1 || Rate().countOutResource < 1) {
        throw DataError("a trade house needs a rate with amounts of at least 1");
    }
}

void TraideHouse::Initialization() {
    player = Singleton::GetSingleton<PlayerController>();
    moveResourceController = Singleton::GetSingleton<MoveResourceController>();
    inResourceImage->SetSprite(IconOf(Rate().inResource));
    outResourceImage->SetSprite(IconOf(Rate().outResource));
    inResourceText->SetText(std::to_string(Rate().countInResource));
    outResourceText->SetText(std::to_string(Rate().countOutResource));
    traider->Initialization(*this);
    // The zone's handlers use player and moveResourceController, so both are fetched before
    // subscribing.
    traderArea->OnObjectAdd.Subscribe(this, &TraideHouse::InteractableArea_OnObjectAdd);
    traderArea->OnObjectRemove.Subscribe(this, &TraideHouse::InteractableArea_OnObjectRemove);
}

void TraideHouse::InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) MoveResource();
}

void TraideHouse::InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) OnStop();
}

void TraideHouse::MoveResource() {
    // Ends a pair that still runs, so a second entry starts over at the slow pace.
    OnStop();
    if (!CheckToInventoryHasResource()) return RefuseTrade();
    OnTradeStart();
    // The two keep the same pace, and in each the input comes first.
    controllerMoveInResourceRoutine = moveResourceController->MoveResourceInfinity(
        Rate().inResource, Rate().countInResource, {this, &TraideHouse::OnInResourceMove});
    controllerMoveOutResourceRoutine = moveResourceController->MoveResourceInfinity(
        Rate().outResource, Rate().countOutResource, {this, &TraideHouse::OnOutResourceMove});
}

void TraideHouse::OnInResourceMove(ResourceType type, int count) {
    // The stock may have been spent elsewhere since the last check. Nothing has been taken yet, so
    // this trade is dropped whole.
    if (!CheckToInventoryHasResource()) return RefuseTrade();
    for (int i = 0; i < count; ++i) {
        // One flight for each unit, for show only: the controller skips flights over its cap,
        // while the full count is booked below without waiting for arrivals.
        moveResourceController->MoveOneResourceAnimation(type, player->GetObject(), resourceMovePoint, playerOffset,
                                                         Vector3(0), inputArc);
    }
    player->inventoryDataHolder->RemoveResource(type, count);
}

// Checks whether the next trade can be paid, then hands out this one in either case. At 3 for 1
// with 7 held, the first input leaves 4 and trading goes on; the second leaves 1, so both routines
// are stopped, yet the second output is still given.
void TraideHouse::OnOutResourceMove(ResourceType type, int count) {
    // This trade is paid for, even if it is the last.
    if (!CheckToInventoryHasResource()) RefuseTrade();
    for (int i = 0; i < count; ++i) {
        moveResourceController->MoveOneResourceAnimation(type, resourceMovePoint, player->GetObject(), Vector3(0),
                                                         playerOffset, outputArc);
    }
    player->inventoryDataHolder->AddResource(type, count);
    Audio::Play("sounds/craft", tradeVolume);
}

void TraideHouse::OnStop() {
    controllerMoveInResourceRoutine.Stop();
    controllerMoveOutResourceRoutine.Stop();
}

void TraideHouse::RefuseTrade() {
    // The routines end first, so listeners hear of the refusal when no trade is running.
    OnStop();
    OnNoEnoughMoney();
}

// Asks for the input of one whole trade; a smaller rest stays with the player.
bool TraideHouse::CheckToInventoryHasResource() const {
    return player->inventoryDataHolder->HasResource(Rate().inResource, Rate().countInResource);
}

}  // namespace scrap
