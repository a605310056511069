#pragma once

#include "economy/transfer/PacedPayment.h"
#include "framework/save/IGetUniqueId.h"
#include "world/TileKey.h"
#include "world/buildup/DropInPart.h"

namespace scrap {

class BlockerInfoUI;
class CameraController;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class SceneController;

/// Base of the obstacles that open for a payment. The player pays by standing in the zone; every step is saved,
/// and the last one opens the tile that the blocker guards.
class BlockerBase : public DropInPart, public IGetUniqueId {
public:
    struct OpenCost {
        static void Describe(Fields<OpenCost>& fields);

        ResourceType resource{};
        int count = 0;
    };

    struct SavedBlockerData {
        static void Describe(Fields<SavedBlockerData>& fields);

        bool isOpen = false;
        std::vector<OpenCost> addedResource;
    };

    static void Describe(Fields<BlockerBase>& fields);

    /// Opens if the cost is met.
    virtual void OpenBlocker() { CheckIsOpened(); }
    /// A character has left the zone.
    virtual void Close() {}

    TileKey OpenLocationKey() const { return openLocationKey; }
    bool IsOpenNewLocation() const { return isOpenNewLocation; }
    int BlockerUniqueKey() const { return blockerUniqueKey; }
    bool IsOpen() const { return data.isOpen; }
    /// What is being paid now, and how much of it has been delivered.
    const ResourceTable& Cost() const { return openCost; }
    const ResourceTable& Delivered() const { return addedResources; }
    InteractableAreaHelper& Zone() const { return *interactableArea; }

    /// Raised by the first-open animation.
    Event<> OnUnlocked;

protected:
    void Validate() override;
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void SetUsable(bool isUsable) override;

    /// Finds `openCost`, at creation and after the record has been read.
    virtual void SetupCost();
    virtual void AddResource(ResourceType type, int count);
    virtual void CheckIsOpened();
    virtual void FirstOpenAnimation();
    virtual void OpenNewLocation();
    virtual void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    virtual void InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    virtual void Save();
    virtual void Load();
    virtual void SetupLoadedData();

    bool IsCostMet() const { return PacedPayment::IsPaid(openCost, addedResources); }
    /// Ends the payment for good, and takes the bubble and the zone away.
    void RemovePaymentPlace();
    void HideBubble();
    void FollowPlayer();

    Ref<InteractableAreaHelper> interactableArea;
    Ref<BlockerInfoUI> resourceCountBable;
    ResourceTable openCost;
    ResourceTable addedResources;
    bool isUnlocked = false;
    Ref<InteractableObjectMarkerBase> lastEnteredObj;
    SavedBlockerData data;

private:
    std::string RecordKey() const { return uniqueIdentificator + "_BlockerObject"; }
    void ReadRecord();
    Routine LoadShortly();
    void ReceivePlayer();
    void ReleasePlayer();
    void OnPaymentStep(ResourceType type, int amount);
    void SaveAsUnlocked();
    void SceneController_OnTileOpened(TileKey tileKey);

    int blockerUniqueKey = -1;
    Ref<Object> moveResourcePoint;
    bool isOpenNewLocation = false;
    TileKey openLocationKey = TileKey::Loc_1_1;
    Ref<Object> openLocationCameraTarget;
    bool isOpenAdditionalTile = false;
    std::vector<TileKey> checkAndOpenAdditionalTile;

    Ref<SceneController> sceneController;
    Ref<CameraController> cameraController;
    bool isPlayerInArea = false;
    /// From asking for a look at the new area until it gives the camera back to the player.
    bool isHoldingCamera = false;
    PacedPayment payment;
};

}  // namespace scrap
