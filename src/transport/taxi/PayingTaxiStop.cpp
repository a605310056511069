/*
 * Collects a cost from the player's inventory while he is on the seat, and opens the stop for
 * rides once it is covered. Entering the seat starts the paced payment and leaving stops it; each
 * delivery comes back through `OnResourceAdd`, which counts it, checks the total and saves.
 * Derived classes own the record, and their `FirstOpenAnimation` has to end with `IsOpen` being
 * true.
 */
#include "transport/taxi/PayingTaxiStop.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "world/blockers/BlockerInfoUI.h"

namespace scrap {
namespace {

constexpr float bubbleHideTime = 0.01f;

}  // namespace

REGISTER_TYPE(FirstBlocked_TaxiDestanationPoint);

void PayingTaxiStop::Describe(Fields<PayingTaxiStop>& fields) {
    fields.Base<DriverTaxiStop>();
    fields.Base<IGetUniqueId>();
    FIELDS(moveResourcePoint, resourceCountBable, openCostData);
    INSPECT(openCost, addedResources);
}

void PayingTaxiStop::Init() {
    openCost = openCostData.GetResource();
    // The cost and the record must be there before the base `Init` makes the seat react to the
    // player, since `OnSeatEnter` reads both.
    Load();
    DriverTaxiStop::Init();
    if (IsOpen()) resourceCountBable->HideImmediatly();
}

void PayingTaxiStop::SetupResourcesUI() {
    resourceCountBable->Initialization(openCost);
    resourceCountBable->UpdateResourcesUI(addedResources);
}

void PayingTaxiStop::HideBubble() { resourceCountBable->Hide(bubbleHideTime); }

void PayingTaxiStop::OnSeatEnter() {
    interactableArea->AnimateBlockUp();
    if (IsOpen()) return DriverTaxiStop::OnSeatEnter();
    resourceCountBable->UIShakeAnimation();
    // The game may have ended between the last payment and the opening, or the cost may have been lowered since.
    if (!openCost.IsEmpty()) OpenIfPaid();
    MoveResource();
}

void PayingTaxiStop::OnSeatLeave() {
    interactableArea->AnimateBlockDown();
    // A closed stop may have a payment running and an open one a countdown, so leaving stops both.
    payment.Stop();
    DriverTaxiStop::OnSeatLeave();
}

void PayingTaxiStop::MoveResource() {
    payment.Start(*playerController->inventoryDataHolder, openCost, addedResources, moveResourcePoint,
                  {this, &PayingTaxiStop::OnResourceAdd});
}

void PayingTaxiStop::OnResourceAdd(ResourceType type, int count) {
    // Counted before the check, so that the last delivery opens the stop: with a cost of 10 and 9
    // delivered, a count of 1 makes 10.
    AddResource(type, count);
    OpenIfPaid();
    // Saving here as well matters where the opening takes time, as with a repair: the last payment
    // is recorded while that is still running.
    Save();
}

void PayingTaxiStop::AddResource(ResourceType type, int count) {
    addedResources[type] += count;
    resourceCountBable->UpdateResourcesUI(type, addedResources[type]);
}

void PayingTaxiStop::OpenIfPaid() {
    if (!IsOpen() && CheckToOpenTaxi()) FirstOpenAnimation();
}

void FirstBlocked_TaxiDestanationPoint::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isOpen, addedResource); }

void FirstBlocked_TaxiDestanationPoint::Init() {
    PayingTaxiStop::Init();
    if (!IsOpen()) SetupResourcesUI();
}

void FirstBlocked_TaxiDestanationPoint::Load() {
    saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator);
    addedResources = saveData.addedResource.GetResource();
}

void FirstBlocked_TaxiDestanationPoint::Save() {
    saveData.addedResource.SetResource(addedResources);
    SaveLoadSystem::Save(uniqueIdentificator, saveData);
}

void FirstBlocked_TaxiDestanationPoint::FirstOpenAnimation() {
    HideBubble();
    DepartAfterSitDelay();
    // Set in the same call, so no later delivery can open the stop twice. Should the player leave
    // before the countdown ends, the stop stays open, and his next visit starts a ride without a
    // payment.
    saveData.isOpen = true;
    Save();
}

}  // namespace scrap
