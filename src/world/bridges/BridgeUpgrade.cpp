/*
 * Turns the single payment of a blocker into a series of levels, each with its own cost and its
 * own bridge section. When the current cost is met, CheckIsOpened reveals the section and then
 * either sets up the next level or finishes the bridge. The level and the amounts delivered
 * towards it are saved in a record of their own beside the base's. On creation that record decides
 * which sections are rebuilt.
 */
#include "world/bridges/BridgeUpgrade.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/audio/Audio.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/common/Extensions.h"
#include "framework/save/SaveLoadSystem.h"
#include "world/blockers/BlockerInfoUI.h"
#include "world/bridges/BridgeAppearingHolder.h"
#include "world/bridges/BridgeUpgradeData.h"

namespace scrap {

REGISTER_TYPE(BridgeUpgrade);

void BridgeUpgrade::SaveAutoData::Describe(Fields<SaveAutoData>& fields) { FIELDS(currentUpgradeLevel, ResourceData); }

void BridgeUpgrade::Describe(Fields<BridgeUpgrade>& fields) {
    fields.Base<BlockerBase>();
    FIELDS(upgradeCostProgression, appearingElements);
    INSPECT(currentUpgradeLevel);
}

void BridgeUpgrade::Validate() {
    // UpdateVizual and the cost lookup use the same level index, so both lists must be equally
    // long. SetupCost also needs at least one level to fall back on.
    if (LevelCount() == 0 || Count(appearingElements) != LevelCount()) {
        throw DataError("a bridge needs at least one level, and one section for each");
    }
}

int BridgeUpgrade::LevelCount() const { return Count(upgradeCostProgression->upgradeData); }

void BridgeUpgrade::OnCreate() {
    // The base comes first, because SetupCost reads the saved level that the loop below needs.
    BlockerBase::OnCreate();
    for (const auto& section : appearingElements) section->Hide();
    for (int level = 0; level < currentUpgradeLevel; ++level) UpdateVizual(level);
}

void BridgeUpgrade::SetupCost() {
    ReadProgress();
    // A finished bridge of three levels has 3 completed, one past the last index, so it takes the
    // cost at index 2.
    openCost = upgradeCostProgression->upgradeData[std::min(currentUpgradeLevel, LevelCount() - 1)].resources;
}

void BridgeUpgrade::ReadProgress() {
    const auto progress = SaveLoadSystem::Load<SaveAutoData>(ProgressKey());
    // A record may hold more levels than the data now lists; it then counts as all levels
    // completed.
    currentUpgradeLevel = std::clamp(progress.currentUpgradeLevel, 0, LevelCount());
    addedResources = progress.ResourceData.GetResource();
}

void BridgeUpgrade::UpdateVizual(int level) { appearingElements.at(level)->Appear(); }

void BridgeUpgrade::Load() {
    BlockerBase::Load();
    if (!IsOpen()) return;
    SetInactive(*interactableArea);
    HideBubble();
}

// Rows start at zero, so the part of the current level already delivered is filled in here.
void BridgeUpgrade::SetupLoadedData() { resourceCountBable->UpdateResourcesUI(addedResources); }

void BridgeUpgrade::Save() {
    BlockerBase::Save();
    SaveAutoData progress;
    progress.currentUpgradeLevel = currentUpgradeLevel;
    progress.ResourceData.SetResource(addedResources);
    SaveLoadSystem::Save(ProgressKey(), progress);
}

void BridgeUpgrade::InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    BlockerBase::InteractableArea_OnObjectRemove(marker);
    Save();
}

void BridgeUpgrade::CheckIsOpened() {
    if (IsOpen() || !IsCostMet()) return;
    // Completing the first of three levels moves the count from 0 to 1, reveals section 0 and
    // continues with the cost at index 1.
    currentUpgradeLevel = std::min(currentUpgradeLevel + 1, LevelCount());
    UpdateVizual(currentUpgradeLevel - 1);
    // Only a section just paid for is heard; those rebuilt as the location loads are not.
    Audio::Play("sounds/build");
    if (currentUpgradeLevel < LevelCount()) {
        BeginNextLevel();
    } else {
        Finish();
    }
    // Comes after both branches, so the record holds the new level with its cleared deliveries, or
    // the open state that Finish sets.
    Save();
}

void BridgeUpgrade::BeginNextLevel() {
    openCost = upgradeCostProgression->upgradeData[currentUpgradeLevel].resources;
    resourceCountBable->SetupResourcesUI(openCost);
    // Must be empty before the player steps in again, or the old deliveries would count towards
    // the new cost. Any surplus is dropped.
    addedResources.Clear();
    Singleton::GetSingleton<AnalyticsController>().SendBridgeTileOpen(currentUpgradeLevel);

    // Whoever came last steps in afresh. This comes last, as his first payment step may complete this level too.
    if (!lastEnteredObj) return;
    InteractableArea_OnObjectRemove(*lastEnteredObj);
    InteractableArea_OnObjectAdd(*lastEnteredObj);
}

void BridgeUpgrade::Finish() {
    RemovePaymentPlace();
    OpenNewLocation();
    FollowPlayer();
    data.isOpen = true;
}

}  // namespace scrap
