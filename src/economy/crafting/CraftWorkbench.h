#pragma once

#include "economy/crafting/ResourcesCraftTable.h"
#include "world/buildup/DropInPart.h"

namespace scrap {

class CameraController;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class InventoryDataHolder;
class MoveResourceController;
class PlayerController;

/// A place where the player turns one resource into another at once, in a small batch or the largest he can afford.
class CraftWorkbench : public DropInPart {
public:
    static void Describe(Fields<CraftWorkbench>& fields);

    const ResourcesCraftTable::CraftResourceData& Recipe() const { return craftTable->craftData; }

    /// Each buys the batch last offered, or as much of it as the player can still pay, and refreshes the panel.
    void BuySmall() { BuyBatch(smallBuyCount); }
    void BuyMax() { BuyBatch(maxBuyCount); }

protected:
    void Validate() override;
    virtual void Initialization();
    /// Shows the craft panel, or refreshes it.
    virtual void Show();
    /// The player can afford `count` crafts.
    virtual void Buy(int count, bool isUpdateUI);
    virtual void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    virtual void InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    /// Takes the input of `count` crafts, and flies `modelCount` models of it to the bench.
    void TakeInput(int count, int modelCount);

    Ref<ResourcesCraftTable> craftTable;
    Ref<InventoryDataHolder> inventoryDataHolder;

private:
    void Start() override { Initialization(); }
    void OnDestroy() override;
    int AffordableCount() const;
    void CalculateMaxBuyCount();
    void BuyBatch(int offeredCount);
    void Leave();

    Ref<InteractableAreaHelper> interactableArea;
    Ref<Object> resoursesMovePoint;
    Ref<Object> uiPosition;

    Ref<MoveResourceController> moveResourceController;
    Ref<PlayerController> player;
    Ref<CameraController> cameraController;
    int maxBuyCount = 0;
    int smallBuyCount = 0;
    bool isPanelShown = false;
};

}  // namespace scrap
