#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "economy/transfer/PacedPayment.h"
#include "engine/scene/Component.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class BlockerInfoUI;
class BoatController;
class DockController;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;

/// The site where a boat is paid for and put together, stage by stage. It must start after its dock, which would
/// show the unbuilt boat.
class BoatBuilder : public Component, public IGetUniqueId {
public:
    struct BoatLevelVisual {
        static void Describe(Fields<BoatLevelVisual>& fields);

        std::vector<Ref<Object>> levelParts;
    };

    struct SaveLoadData {
        static void Describe(Fields<SaveLoadData>& fields);

        /// The number of completed stages, and so the index of the one being paid.
        int curUpgradeLevel = 0;
        bool isBuilded = false;
        SavedResourceData addedResource;
    };

    static void Describe(Fields<BoatBuilder>& fields);

private:
    void Validate() override;
    void Start() override { Init(); }

    void Init();
    void Load();
    void Save();
    void SetupUI();
    ResourceTable StageCost() const { return openCost.at(saveData.curUpgradeLevel).GetResource(); }
    /// Shows the parts of the first `count` stages and hides the others.
    void ShowStages(int count);
    void SetDocksOpen(bool value);

    void InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void MoveResource();
    void AddResource(ResourceType type, int count);
    void CheckToUpgrate();

    RoutineHandle AnimatePart(int index) { return StartRoutine(FlyPartsIn(index)); }
    Routine FlyPartsIn(int index);
    void UpgradeAnimationEnd();
    void FirstBuildPart();

    Ref<InteractableAreaHelper> interactableAreaHelper;
    Ref<BlockerInfoUI> blockerInfoUI;
    Ref<BoatController> boatController;
    Ref<DockController> dockController;
    /// Docks that can be reached on foot, from which the unbuilt boat could otherwise be called.
    std::vector<Ref<DockController>> otherDocks;
    std::vector<SavedResourceData> openCost;
    std::vector<BoatLevelVisual> levelsVisual;
    Ref<Object> moveResourcePoint;

    PacedPayment payment;
    ResourceTable addedResources;
    SaveLoadData saveData;
};

}  // namespace scrap
