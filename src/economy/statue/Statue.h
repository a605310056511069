#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "economy/modifiers/ModifiersUpgradesData.h"
#include "economy/transfer/PacedPayment.h"
#include "engine/scene/Component.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class BlockerInfoUI;
class Image;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class ParticleSystem;
class StatueLevelUI;
class StatueTimer;
class Text;

/// One payment, the wait after it, and what it adds to the statue.
struct BuildingStages {
    static void Describe(Fields<BuildingStages>& fields);

    /// Every stage waits its time, whatever this says.
    bool hasTimer = true;
    /// In minutes.
    int buildTime = 0;
    std::vector<Ref<Object>> visualParts;
    SavedResourceData requiredResources;
};

struct StatueLevelData {
    static void Describe(Fields<StatueLevelData>& fields);

    /// The number on the label.
    int level = 0;
    ModifierUpgrade modifierUpgrade;
    std::vector<BuildingStages> buildStages;
};

/// The statue at the home base. It is paid for stage by stage and built over real time; each finished level makes the
/// player stronger. After the last it only shows what it has given.
class Statue : public Component, public IGetUniqueId {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        /// The index of the level being built; one past the last when all are.
        int level = 0;
        /// During a build it is already past the stage being built.
        int stage = 0;
        std::int64_t endTimeTicks = 0;
        bool isUpgradingProcess = false;
        SavedResourceData spentResources;
    };

    static void Describe(Fields<Statue>& fields);

private:
    void Validate() override;
    void Start() override { Init(); }

    void Init();
    void Load();
    void Save() const;
    bool IsSound(const SaveData& record) const;
    void ActivateBuildedParts();
    void CreateBuildingCostTable();
    void CheckIfStillUpgrading();
    void UpgradedWhileAway();

    void InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void MoveResource();
    void AddResource(ResourceType type, int count);
    void UpdateResourcesUI(ResourceType type);
    void CheckToNextStage();

    void SetTimer(int buildTime);
    void ShowBuilding(double minutesLeft);
    Routine AnimatePart(int index);
    void UpgradeAnimationEnd();
    Routine PlayBuildingParticles();
    void StopBuildingParticles();
    void Upgraded();
    void FinishStage(bool isSeen);
    /// A level that ended while the player was away is not celebrated as he arrives: he has not seen it end.
    void FinishLevel(bool isSeen);

    void ShowZone(bool isShown);
    void SetupUI();
    void SetupModifiers();
    bool IsFinished() const;
    /// The level being built, or else the last.
    int ShownLevel() const;

    std::vector<StatueLevelData> levelsData;
    Ref<InteractableAreaHelper> interactableAreaHelper;
    Ref<BlockerInfoUI> blockerInfoUI;
    Ref<StatueLevelUI> levelUI;
    Ref<StatueTimer> timer;
    Ref<Object> areaUI;
    Ref<Object> moveResourcePoint;
    Ref<ParticleSystem> buildingParticle;
    Ref<Object> particleParent;
    Ref<Text> modifiersPercentText;
    Ref<Image> modifiersSprite;

    PacedPayment payment;
    /// The cost of each stage of the level being built.
    Table<int, ResourceTable> buildingCostTable;
    ResourceTable spentResources;
    SaveData data;
    RoutineHandle particleRoutine;
};

}  // namespace scrap
