/*
 * Runs a barrier that characters pay to open. The player entering the zone starts a payment, whose
 * steps add to the paid amounts, try the opening and save. The opening closes the payment place,
 * opens tiles and marks the record, and it can also be set off by the tile being opened from
 * elsewhere. The table of paid amounts is the working copy; the saved record is rebuilt from it on
 * each save.
 */
#include "world/blockers/BlockerBase.h"

#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/scene/Scene.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "world/blockers/BlockerInfoUI.h"
#include "world/blockers/BlockerOpenCostData.h"
#include "world/camera/CameraController.h"
#include "world/loading/SceneController.h"

namespace scrap {

namespace {

constexpr float loadDelay = 0.1f;
constexpr float cameraReturnDelay = 0.1f;
constexpr float bubbleHideTime = 0.01f;
constexpr float zoneShrinkTime = 0.5f;

bool IsCharacter(const InteractableObjectMarkerBase& marker) {
    return dynamic_cast<const CharacterInteractableObjectMarker*>(&marker) != nullptr;
}

}  // namespace

void BlockerBase::OpenCost::Describe(Fields<OpenCost>& fields) { FIELDS(resource, count); }

void BlockerBase::SavedBlockerData::Describe(Fields<SavedBlockerData>& fields) { FIELDS(isOpen, addedResource); }

void BlockerBase::Describe(Fields<BlockerBase>& fields) {
    fields.Base<DropInPart>();
    fields.Base<IGetUniqueId>();
    FIELDS(blockerUniqueKey, interactableArea, moveResourcePoint, resourceCountBable, isOpenNewLocation,
           openLocationKey, openLocationCameraTarget, isOpenAdditionalTile, checkAndOpenAdditionalTile);
    INSPECT(openCost, addedResources, isPlayerInArea, isUnlocked);
}

void BlockerBase::Validate() {
    // Zero is a valid key; a negative one means that none was set.
    if (blockerUniqueKey < 0) throw DataError("Not set blocker key!");
}

void BlockerBase::OnCreate() {
    // The zone works from now on, so the record must be known before a payment can be saved over it.
    ReadRecord();
    SetupCost();
    interactableArea->OnObjectAdd.Subscribe(this, &BlockerBase::InteractableArea_OnObjectAdd);
    interactableArea->OnObjectRemove.Subscribe(this, &BlockerBase::InteractableArea_OnObjectRemove);
}

void BlockerBase::SetupCost() {
    openCost = Singleton::GetSingleton<BlockerOpenCostData>().GetOpenCost(blockerUniqueKey);
}

void BlockerBase::Start() {
    sceneController = Singleton::GetSingleton<SceneController>();
    cameraController = Singleton::GetSingleton<CameraController>();
    sceneController->OnTileOpened.Subscribe(this, &BlockerBase::SceneController_OnTileOpened);
    resourceCountBable->SetupResourcesUI(openCost);
    resourceCountBable->UpdateResourcesUI(addedResources);
    // The record is read again after a short delay, and only then is a blocker that was already
    // opened switched off.
    StartRoutine(LoadShortly());
}

void BlockerBase::OnDestroy() {
    payment.Stop();
    // Also when it was paid for and goes before its delayed return, as in a reload.
    if (isHoldingCamera && !Scenes::IsShuttingDown()) FollowPlayer();
}

// An open blocker's zone stays off even when its tile becomes usable.
void BlockerBase::SetUsable(bool isUsable) { interactableArea->isWork = isUsable && !IsOpen(); }

Routine BlockerBase::LoadShortly() {
    co_await Seconds(loadDelay);
    Load();
}

void BlockerBase::ReadRecord() {
    SaveLoadSystem::LoadInto(RecordKey(), data);
    isUnlocked = data.isOpen;
    addedResources.Clear();
    // If the record lists a type twice, the last count wins.
    for (const OpenCost& paid : data.addedResource) addedResources[paid.resource] = paid.count;
}

void BlockerBase::Load() {
    ReadRecord();
    SetupLoadedData();
}

void BlockerBase::SetupLoadedData() {
    if (data.isOpen) GetObject().SetActive(false);
    resourceCountBable->UpdateResourcesUI(addedResources);
}

void BlockerBase::Save() {
    // Rebuilt from scratch, since appending would list each type again on every save. The open
    // flag is kept as it stands.
    data.addedResource.clear();
    for (const auto& [type, count] : addedResources) data.addedResource.push_back({type, count});
    SaveLoadSystem::Save(RecordKey(), data, /*indented=*/true);
}

void BlockerBase::InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    // Noted for every marker, even one that is then turned away.
    lastEnteredObj = marker;
    if (!IsCharacter(marker) || IsOpen()) return;
    // The presence flag keeps a second marker of the player from starting the payment again. Other
    // characters skip the payment but still reach OpenBlocker.
    if (IsPlayer(marker) && !isPlayerInArea) ReceivePlayer();
    OpenBlocker();
}

void BlockerBase::InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (!IsCharacter(marker)) return;
    if (IsPlayer(marker)) ReleasePlayer();
    Close();
}

void BlockerBase::ReceivePlayer() {
    interactableArea->AnimateBlockUp();
    resourceCountBable->UIShakeAnimation();
    isPlayerInArea = true;
    payment.Start(*Singleton::GetSingleton<PlayerController>().inventoryDataHolder, openCost, addedResources,
                  moveResourcePoint, {this, &BlockerBase::OnPaymentStep});

    // The first steps came inside that call, and may have paid everything.
    if (!isOpenNewLocation || IsOpen()) return;
    cameraController->SetLookToNewAreaTarget(*openLocationCameraTarget, 1, 0);
    cameraController->SetState(CameraStates::LookToNewArea);
    // Lets OnDestroy know that the camera must be given back if the blocker goes while the player
    // stands here.
    isHoldingCamera = true;
}

void BlockerBase::ReleasePlayer() {
    interactableArea->AnimateBlockDown();
    isPlayerInArea = false;
    if (isOpenNewLocation) FollowPlayer();
    // What has been paid so far stays in the table and in the record, so the next visit goes on
    // from there.
    payment.Stop();
}

void BlockerBase::FollowPlayer() {
    isHoldingCamera = false;
    cameraController->SetState(CameraStates::PlayerFollow);
}

void BlockerBase::OnPaymentStep(ResourceType type, int amount) {
    // The amount is added before the opening is tried, so the last step can complete the cost:
    // with 8 of 10 paid, a step of 2 makes it 10. Saving comes last and so holds the result of
    // both.
    AddResource(type, amount);
    OpenBlocker();
    Save();
}

void BlockerBase::AddResource(ResourceType type, int count) {
    addedResources[type] += count;
    resourceCountBable->UpdateResourcesUI(type, addedResources[type]);
}

void BlockerBase::CheckIsOpened() {
    // The unlocked flag must be raised last, because FirstOpenAnimation does nothing once it is
    // set.
    if (isUnlocked || IsOpen() || !IsCostMet()) return;
    FirstOpenAnimation();
    OpenNewLocation();
    SaveAsUnlocked();
}

void BlockerBase::FirstOpenAnimation() {
    if (isUnlocked) return;
    RemovePaymentPlace();
    // The delay leaves the camera on the new area for a moment before it returns.
    CallAfter(cameraReturnDelay, &BlockerBase::FollowPlayer);
    OnUnlocked();
}

void BlockerBase::RemovePaymentPlace() {
    // The opening can come from within a payment step, so the payment is stopped before its place
    // is taken away.
    payment.Stop();
    HideBubble();
    interactableArea->isWork = false;
    interactableArea->GetObject().TweenScale(0, zoneShrinkTime).SetEase(Ease::InBounce);
}

void BlockerBase::HideBubble() { resourceCountBable->Hide(bubbleHideTime); }

void BlockerBase::OpenNewLocation() {
    // Must come before OpenTile, or this blocker would hear of its own tile and go through the
    // opening a second time.
    sceneController->OnTileOpened.Unsubscribe(this);
    if (isOpenNewLocation) sceneController->OpenTile(openLocationKey);
    if (!isOpenAdditionalTile) return;
    // These tiles depend on their own switch alone, so a blocker that opens no new location can
    // still ask for them.
    for (const TileKey key : checkAndOpenAdditionalTile) sceneController->CheckAndOpenTile(key);
}

void BlockerBase::SceneController_OnTileOpened(TileKey tileKey) {
    // The tile was opened by other means, such as another blocker that leads to it. This one then
    // opens without its cost being met, and does not ask for the tile again.
    if (!isOpenNewLocation || tileKey != openLocationKey) return;
    sceneController->OnTileOpened.Unsubscribe(this);
    FirstOpenAnimation();
    SaveAsUnlocked();
}

void BlockerBase::SaveAsUnlocked() {
    // The first flag guards the running blocker; the second goes into the record, from which
    // ReadRecord restores the first.
    isUnlocked = true;
    data.isOpen = true;
    Save();
}

}  // namespace scrap
