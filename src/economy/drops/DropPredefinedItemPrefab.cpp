/*
 * Handles a pickup that lies ready in its location and remembers that it was taken. Start loads
 * the record and then either waits for the player or, if it is collected, hides the object and
 * repeats the action.
 */
#include "economy/drops/DropPredefinedItemPrefab.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(DropPredefinedItemPrefab);

void DropPredefinedItemPrefab::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isCollected); }

void DropPredefinedItemPrefab::Describe(Fields<DropPredefinedItemPrefab>& fields) {
    fields.Base<IGetUniqueId>();
    fields.Base<PickupBase>();
    FIELDS(resourceModel, onCollectedAction);
}

void DropPredefinedItemPrefab::Initialization() {
    constexpr float replayDelay = 0.1f;
    IsCanCollect(true);
    player = Singleton::GetSingleton<PlayerController>();
    Load();
    if (saveData.isCollected) {
        GetObject().SetActive(false);
        // This goes to OnCollected directly and passes by OnCollectStart, so the action runs again
        // without another credit.
        CallAfter(replayDelay, &DropPredefinedItemPrefab::OnCollected);
        return;
    }
    AwaitPlayer(resourceModel->Position());
}

void DropPredefinedItemPrefab::Load() { saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator); }

void DropPredefinedItemPrefab::Save() const { SaveLoadSystem::Save(uniqueIdentificator, saveData); }

void DropPredefinedItemPrefab::OnCollectStart() {
    // In one frame with the credit, so that quitting during the animation cannot pay twice.
    player->inventoryDataHolder->AddResource(dropResource, dropResourceCount);
    saveData.isCollected = true;
    Save();
}

}  // namespace scrap
