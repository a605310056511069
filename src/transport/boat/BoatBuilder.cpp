/*
 * Sells a boat stage by stage: the player stands in the zone, resources come over in portions, and
 * the parts of each paid stage fly together. Init restores the saved progress and either shows the
 * finished state or opens the zone for the stage that is due. From the zone's add event, control
 * runs through MoveResource and AddResource to CheckToUpgrate, which starts FlyPartsIn. That
 * routine ends by reopening the zone for the next stage or by replacing the parts with the real
 * boat. These steps share saveData.curUpgradeLevel and addedResources.
 */
#include "transport/boat/BoatBuilder.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/audio/Audio.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "transport/boat/BoatController.h"
#include "transport/boat/DockController.h"
#include "world/blockers/BlockerInfoUI.h"

namespace scrap {
namespace {

constexpr float bubbleHideTime = 0.5f;
constexpr float bubbleShowTime = 1;
constexpr float scatterRadius = 2;
// In seconds. The three tweens of a part share it, and FlyPartsIn waits as long again after the
// last part has set off.
constexpr float flightTime = 1;
constexpr float zoneRestartDelay = 0.1f;
constexpr float siteShrinkTime = 1;

// The pose that the part has on entry is the one it flies back to, so it is read before the
// scatter, and the part must not be in flight already.
void FlyIntoPlace(Object& part) {
    const Vector3 position = part.Position();
    const Vector3 angles = part.EulerAngles();
    const Vector3 scale = part.LocalScale();
    part.SetLocalScale(0);
    part.SetPosition(position + Random().InsideUnitSphere() * scatterRadius);
    part.SetRotation(Random().Rotation());
    part.SetActive(true);
    part.TweenPosition(position, flightTime).SetEase(Ease::OutBounce);
    part.TweenRotation(angles, flightTime).SetEase(Ease::OutBounce);
    part.TweenScale(scale, flightTime).SetEase(Ease::OutBounce);
}

}  // namespace

REGISTER_TYPE(BoatBuilder);

void BoatBuilder::BoatLevelVisual::Describe(Fields<BoatLevelVisual>& fields) { FIELDS(levelParts); }

void BoatBuilder::SaveLoadData::Describe(Fields<SaveLoadData>& fields) {
    FIELDS(curUpgradeLevel, isBuilded, addedResource);
}

void BoatBuilder::Describe(Fields<BoatBuilder>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(interactableAreaHelper, blockerInfoUI, boatController, dockController, otherDocks, openCost, levelsVisual,
           moveResourcePoint);
    INSPECT(saveData);
}

void BoatBuilder::Validate() {
    // The two lists share an index. With three costs and two visuals, the third stage would read
    // past the end of levelsVisual. Extra visuals are allowed, but no stage ever flies them in.
    if (openCost.empty() || levelsVisual.size() < openCost.size())
        throw DataError("it needs at least one stage, and levelsVisual for each");
}

void BoatBuilder::Init() {
    Load();
    boatController->GetObject().SetActive(saveData.isBuilded);
    SetDocksOpen(saveData.isBuilded);
    if (saveData.isBuilded) {
        // The finished boat takes the place of its parts, so all of them are hidden. The zone is
        // not subscribed to either, as nothing is left to pay.
        ShowStages(0);
        interactableAreaHelper->GetObject().SetActive(false);
        blockerInfoUI->HideImmediatly();
        return;
    }
    ShowStages(saveData.curUpgradeLevel);
    SetupUI();
    interactableAreaHelper->OnObjectAdd.Subscribe(this, &BoatBuilder::InteractableAreaHelper_OnObjectAdd);
    interactableAreaHelper->OnObjectRemove.Subscribe(this, &BoatBuilder::InteractableAreaHelper_OnObjectRemove);
}

void BoatBuilder::Load() {
    saveData = SaveLoadSystem::Load<SaveLoadData>(uniqueIdentificator);
    // StageCost throws on an index out of range, so a save that no longer fits the content is
    // pulled back: with three costs, a saved 5 becomes 3, which the next line counts as built.
    saveData.curUpgradeLevel = std::clamp(saveData.curUpgradeLevel, 0, Count(openCost));
    if (saveData.curUpgradeLevel == Count(openCost)) saveData.isBuilded = true;
    addedResources = saveData.addedResource.GetResource();
}

void BoatBuilder::Save() {
    // The saved form of the resources is refreshed only here. Between saves, addedResources is the
    // one to read.
    saveData.addedResource.SetResource(addedResources);
    SaveLoadSystem::Save(uniqueIdentificator, saveData);
}

void BoatBuilder::SetupUI() {
    // StageCost needs a stage that is still unpaid, so callers must first rule out a finished
    // boat.
    blockerInfoUI->Initialization(StageCost());
    blockerInfoUI->UpdateResourcesUI(addedResources);
}

void BoatBuilder::ShowStages(int count) {
    for (int stage = 0; stage < Count(levelsVisual); ++stage) {
        for (const Ref<Object>& part : levelsVisual[stage].levelParts) part->SetActive(stage < count);
    }
}

void BoatBuilder::SetDocksOpen(bool value) {
    dockController->InteractableAreasControll(value);
    for (const Ref<DockController>& dock : otherDocks) dock->InteractableAreasControll(value);
}

// Paying

void BoatBuilder::InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    interactableAreaHelper->AnimateBlockUp();
    blockerInfoUI->UIShakeAnimation();
    // What was stored may cover a cost that has been lowered since.
    if (PacedPayment::IsPaid(StageCost(), addedResources)) {
        CheckToUpgrate();
    } else {
        MoveResource();
    }
}

void BoatBuilder::InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    interactableAreaHelper->AnimateBlockDown();
    // Leaving only halts the transfer. What was paid stays in addedResources and counts on the
    // next visit.
    payment.Stop();
}

void BoatBuilder::MoveResource() {
    InventoryDataHolder& payer = *Singleton::GetSingleton<PlayerController>().inventoryDataHolder;
    payment.Start(payer, StageCost(), addedResources, moveResourcePoint, {this, &BoatBuilder::AddResource});
}

void BoatBuilder::AddResource(ResourceType type, int count) {
    addedResources[type] += count;
    blockerInfoUI->UpdateResourcesUI(type, addedResources[type]);
    // If this portion completes the stage, the call clears the resources and moves on to the next
    // level, so the Save below then writes that new state.
    CheckToUpgrate();
    Save();
}

void BoatBuilder::CheckToUpgrate() {
    if (!PacedPayment::IsPaid(StageCost(), addedResources)) return;
    payment.Stop();
    // Keeps the zone from taking payment while the parts fly. UpgradeAnimationEnd turns it on
    // again, unless this was the last stage.
    interactableAreaHelper->isWork = false;
    // Must come before the level is raised below, since it needs the index of the stage just paid.
    AnimatePart(saveData.curUpgradeLevel);
    // A surplus is not carried over: the next stage starts from nothing.
    addedResources.Clear();
    blockerInfoUI->Hide(bubbleHideTime);
    // With three costs, paying the stage at index 2 raises the level to 3 and the boat is built.
    // From then on StageCost has no entry to return.
    if (++saveData.curUpgradeLevel == Count(openCost)) {
        saveData.isBuilded = true;
        SetDocksOpen(true);
    }
    // Saved while the parts are still in the air, so that quitting now does not lose the stage:
    // Init will show it complete.
    Save();
}

// Building

Routine BoatBuilder::FlyPartsIn(int index) {
    Audio::Play("sounds/build");
    for (const Ref<Object>& part : levelsVisual[index].levelParts) {
        FlyIntoPlace(*part);
        // One part sets off per frame, which staggers the flight.
        co_await NextFrame();
    }
    co_await Seconds(flightTime);
    UpgradeAnimationEnd();
}

void BoatBuilder::UpgradeAnimationEnd() {
    if (saveData.isBuilded) return FirstBuildPart();
    // Switched off and on, the zone notices anew a player who is still standing in it.
    interactableAreaHelper->GetObject().SetActive(false);
    interactableAreaHelper->isWork = true;
    SetupUI();
    blockerInfoUI->Show(bubbleShowTime);
    CallAfter(zoneRestartDelay, [this] { interactableAreaHelper->GetObject().SetActive(true); });
}

void BoatBuilder::FirstBuildPart() {
    // The site's object only shrinks and stays active, but its isWork is still false from
    // CheckToUpgrate. After a reload, Init sets up the finished state directly, without this
    // scene.
    interactableAreaHelper->GetObject().TweenScale(0, siteShrinkTime).SetEase(Ease::InBounce);
    blockerInfoUI->Hide(siteShrinkTime);
    ShowStages(0);
    boatController->GetObject().SetActive(true);
    Audio::Play("sounds/splash");
}

}  // namespace scrap
