/*
 * Runs a workbench that swaps one resource for another on the spot. When the player enters the
 * area, Show works out two batch sizes and sends them to the panel with the callbacks for buying.
 * A purchase comes back through BuyBatch, which checks the inventory again, lets Buy exchange the
 * resources and shows the panel anew. Leaving the area, or destroying the bench while its panel is
 * up, closes the panel and returns the camera to the player.
 */
#include "economy/crafting/CraftWorkbench.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/MoveResourceController.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "world/camera/CameraController.h"

namespace scrap {

REGISTER_TYPE(CraftWorkbench);

namespace {

constexpr int largestBatch = 50;
constexpr int smallBatchesInLargest = 10;
constexpr float releaseTime = 0.7f;

}  // namespace

void CraftWorkbench::Describe(Fields<CraftWorkbench>& fields) {
    fields.Base<DropInPart>();
    FIELDS(craftTable, interactableArea, resoursesMovePoint, uiPosition);
    INSPECT(maxBuyCount, smallBuyCount);
    ACTIONS(BuySmall, BuyMax);
}

void CraftWorkbench::Validate() {
    // AffordableCount divides by countInResource, so a zero must be stopped here.
    if (!craftTable || Recipe().countInResource < 1 || Recipe().countOutResource < 1) {
        throw DataError("a workbench needs a recipe with amounts of at least 1");
    }
}

void CraftWorkbench::Initialization() {
    cameraController = Singleton::GetSingleton<CameraController>();
    moveResourceController = Singleton::GetSingleton<MoveResourceController>();
    player = Singleton::GetSingleton<PlayerController>();
    // The inventory belongs to the player, so the player must be looked up first.
    inventoryDataHolder = player->inventoryDataHolder;
    interactableArea->OnObjectAdd.Subscribe(this, &CraftWorkbench::InteractableArea_OnObjectAdd);
    interactableArea->OnObjectRemove.Subscribe(this, &CraftWorkbench::InteractableArea_OnObjectRemove);
}

void CraftWorkbench::OnDestroy() {
    // A zone that goes with its location reports no exit.
    if (isPanelShown && !Scenes::IsShuttingDown()) Leave();
}

void CraftWorkbench::InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    // Other characters may enter the area too; they must not open the panel or move the camera.
    if (!marker.GetComponent<PlayerController>()) return;
    Show();
    cameraController->SetState(CameraStates::Workbench);
}

void CraftWorkbench::InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (!marker.GetComponent<PlayerController>()) return;
    Leave();
}

void CraftWorkbench::Leave() {
    isPanelShown = false;
    // OnDestroy also comes this way, when the interface or the camera may already be gone.
    if (UIController::Instance) UIController::Instance->InvokeOnCraftAreaExit();
    if (cameraController) cameraController->SetState(CameraStates::PlayerFollow);
}

void CraftWorkbench::Show() {
    isPanelShown = true;
    // Must run before the event, which sends these counts; BuySmall and BuyMax later read the same
    // fields.
    CalculateMaxBuyCount();
    UIController::Instance->InvokeOnCraftAreaEnter(player, craftTable, maxBuyCount, smallBuyCount, uiPosition,
                                                   {this, &CraftWorkbench::BuySmall}, {this, &CraftWorkbench::BuyMax});
}

int CraftWorkbench::AffordableCount() const {
    const int held = inventoryDataHolder->GetResource(Recipe().inResource);
    // Whole crafts only: 130 held at 2 each would pay for 65, which the limit cuts to 50.
    return std::clamp(held / Recipe().countInResource, 0, largestBatch);
}

void CraftWorkbench::CalculateMaxBuyCount() {
    maxBuyCount = AffordableCount();
    // Rounds a tenth of the largest batch up: 23 gives 3, and 1 still gives 1, while 0 stays 0.
    smallBuyCount = (maxBuyCount + smallBatchesInLargest - 1) / smallBatchesInLargest;
}

void CraftWorkbench::BuyBatch(int offeredCount) {
    if (offeredCount <= 0) return;
    // The offer may be out of date by the time of the click, so it is cut to what the inventory
    // can pay now.
    const int count = std::min(offeredCount, AffordableCount());
    if (count > 0) Buy(count, false);
    // Runs even when nothing was bought, to correct an outdated offer. Buy gets false above so
    // that the panel is not refreshed twice.
    Show();
}

void CraftWorkbench::Buy(int count, bool isUpdateUI) {
    constexpr float outputArc = 2;
    const auto& recipe = Recipe();
    const int output = count * recipe.countOutResource;
    TakeInput(count, count * recipe.countInResource);
    moveResourceController->MoveManyResourceAnimation(recipe.outResource, output, releaseTime, resoursesMovePoint,
                                                      player->GetObject(), Vector3(0), Axis::up, Axis::up * outputArc);
    // Booked at once, without waiting for the models to land.
    inventoryDataHolder->AddResource(recipe.outResource, output);
    Audio::Play("sounds/craft");
    if (isUpdateUI) Show();
}

void CraftWorkbench::TakeInput(int count, int modelCount) {
    const auto& recipe = Recipe();
    moveResourceController->MoveManyResourceAnimation(recipe.inResource, modelCount, releaseTime, player->GetObject(),
                                                      resoursesMovePoint, Axis::up, Vector3(0), Axis::up);
    // The price depends on count alone; modelCount changes nothing but the number of models in
    // flight.
    inventoryDataHolder->RemoveResource(recipe.inResource, count * recipe.countInResource);
}

}  // namespace scrap
