#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "world/LocationKey.h"

namespace scrap {

class Button;
class CanvasGroup;
class FastResourceUIPart;
class Image;
class InventoryDataHolder;
class ScrollView;

/// The on-screen list of the player's resources: those of the current location, or for a while all of them.
class FastResourcePanel : public Component {
public:
    static void Describe(Fields<FastResourcePanel>& fields);

    void ShowFullInventory();
    void HideFullInventory();
    /// Makes these resources the short list, in this order.
    void SetupMiniUIResources(const std::vector<ResourceType>& order);
    void Show() { FadeContent(true); }
    void Hide() { FadeContent(false); }

private:
    void OnCreate() override;
    void Start() override { Initialization(); }
    void Initialization();

    void SceneController_OnLocationLoadEndEvent(LocationKey locationKey);
    void PlayerInventoryData_OnResourceAdd(ResourceType type, int amount);
    void PlayerInventoryData_OnResourceRemove(ResourceType type, int amount);
    void OnPlayerScroll() { waitToAutoHideInventoryTime = autoCloseFullInventoryTimeout; }

    void SpawnResourcesPanel(ResourceType type);
    void UpdateRow(ResourceType type, int amount);
    void SetFullMode(bool isFull);
    void MoveButtonsToEnd() const;
    int HeldTypeCount() const;
    void CheckToShow() { FadeContent(HeldTypeCount() > 0); }
    void CheckToShowOpenFullInventoryButton() const;
    void FadeContent(bool isShown) const;
    Routine WaitForAutoHideFullInventory();

    Ref<CanvasGroup> fastResourceContent;
    Prefab fastResourceUIPart;
    Ref<Object> fastResourceUIPartParrent;
    Ref<Button> openFullInventoryButton;
    Ref<Button> closeFullInventoryButton;
    Ref<ScrollView> scrollRect;
    /// Catches the finger that scrolls the full list.
    Ref<Image> viewportBG;
    float autoCloseFullInventoryTimeout = 10;

    Ref<InventoryDataHolder> playerInventory;
    Table<ResourceType, Ref<FastResourceUIPart>> uiParts;
    /// The length of the short list, whose rows come first.
    int miniUIShowResourceCount = 0;
    RoutineHandle waitForAutoHideFullInventoryRoutine;
    float waitToAutoHideInventoryTime = 0;
};

}  // namespace scrap
