#pragma once

#include "engine/scene/Prefab.h"
#include "framework/save/IGetUniqueId.h"
#include "framework/states/DetectionArea.h"
#include "player/body/BandType.h"
#include "regions/region/RegionDataController.h"

namespace scrap {

class AICharacterController;
class CompositeInteractableArea;
class Damagable;
class DropTableData;
class InteractableAreaHelper;
class InventoryDataHolder;
class LootBaseInteractableObjectMarker;
class PlayerController;
class UIController;
enum class CameraStates : int;

/// The region of a location: it counts its fallen defenders, becomes the player's with the last of them, keeps the
/// hired workers and their stock, and runs the fight when it is attacked. Only its record outlives the location.
class RegionController : public Component, public IGetUniqueId {
public:
    using Army = std::vector<Ref<AICharacterController>>;

    /// The region's state. It is also the form in which each region once had a record of its own.
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);
        RegionPartData ToRecord(const std::string& uniqueId, scrap::RegionType type, LocationKey location) const;

        bool isPlayerCathRegionOnce = false;
        bool isPlayerRegion = false;
        std::vector<RegionDefendersType> killedRegionDefenceBosses;
        std::vector<HireZuvoType> hiredRegionZuvo;
        SavedResourceData regionResource;
        bool isCatchedOnMap = false;
    };

    static void Describe(Fields<RegionController>& fields);

    void Save();
    /// Notes that the world map has played the capture.
    void CatchOnMap();
    /// Lines the army up against the workers and presents it. The routine ends once both sides can be hurt.
    Routine AttackRegion(Army attackCharacters);

    scrap::RegionType RegionType() const { return regionType; }
    LocationKey Location() const { return location; }
    const std::vector<RegionDefendersType>& KilledRegionDefence() const { return killedRegionDefence; }
    const std::vector<HireZuvoType>& HiredRegionZuvo() const { return hiredRegionZuvo; }
    bool IsCatchedOnMap() const { return isCatchedOnMap; }
    /// The defenders registered here, as the region's screens count them.
    int DefenderCount() const { return allRegionDefenceBosses.Count(); }
    /// The stock.
    scrap::InventoryDataHolder& InventoryDataHolder() const { return *inventoryDataHolder; }

    bool IsPlayerRegion = false;

    /// With the one defender that is left.
    Event<Object&> OnShowLastBoss;
    /// Both carry a type and what the stock now holds of it.
    Event<ResourceType, int> OnResourceAdd;
    Event<ResourceType, int> OnResourceRemove;

private:
    void Validate() override;
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void Load();

    void RegisterDefender(scrap::RegionType region, RegionDefendersType type, RegionDefenceBossHelper& defender);
    void Revive(RegionDefendersType type, Object& defender);
    /// Only registered defenders count.
    int KilledCount() const;
    bool IsContested() const { return KilledCount() > 0 && KilledCount() < DefenderCount(); }
    void Boss_OnDeath();
    void CheckLastDefender();
    Routine PresentKill();
    Routine Capture();

    void RegisterHireSpot(scrap::RegionType region, HireZuvoType type, HireZuvoCharacterController& spot);
    void Spot_OnHired(HireZuvoCharacterController& spot);
    void AllowHiring(bool isAllowed);

    void RegionArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void RegionArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void ShowPanel();
    void HidePanel();

    void SetCamera(CameraStates state);
    void ShowPlace(Vector3 place);
    void StartCheer();
    void EndCheer();

    // The stock, in RegionStock.cpp
    void RestoreStock();
    void Stock_OnResourceAdd(ResourceType type, int amount);
    void CollectArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void CollectArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void HandOver(ResourceType type, int count);
    void StopCollecting();

    // The defence fight, in RegionDefence.cpp
    std::vector<Ref<HireZuvoCharacterController>> HiredSpots() const;
    Vector3 PlaceInLine(Vector3 side, int index) const;
    void LineUpAttackers(const Army& army);
    void ArmWorkers();
    void LineUpWorkers();
    void Charge(const Army& army);
    void Attacker_OnDeath(Damagable& dead);
    void AttackArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void CheckFightEnd();
    Routine PresentWin();
    void DropReward();

    scrap::RegionType regionType{};
    LocationKey location{};
    BandType regionBandType = BandType::AllEnemy;
    Ref<Object> moveToCameraTarget;
    Ref<Object> collectedResourceUIPosition;
    Ref<InteractableAreaHelper> attackRegionArea;
    Ref<InteractableAreaHelper> collectResourceFromRegionArea;
    Ref<Object> attackSpawnPosition;
    Ref<CompositeInteractableArea> regionArea;
    Ref<scrap::InventoryDataHolder> inventoryDataHolder;
    Ref<LootBaseInteractableObjectMarker> lootBaseMarker;
    Prefab dropItemPrefab;
    Ref<DropTableData> dropTable;
    Vector2 minMaxDropOffset{0};
    /// Compared with the squared distance.
    float distanceToExitGodMode = 50;

    RegionDataController::Defenders allRegionDefenceBosses;
    RegionDataController::HireSpots allRegionHireZuvoTable;
    /// What the workers work on; they share this very list.
    SharedMarkers regionInteractableObjects = std::make_shared<MarkerList>();
    Ref<UIController> uIController;
    Ref<RegionDataController> regionDataController;
    Ref<PlayerController> player;
    std::vector<RegionDefendersType> killedRegionDefence;
    std::vector<HireZuvoType> hiredRegionZuvo;
    /// The attackers that are still alive.
    Army attackableCharacter;
    Army hiredRegionZuvoCharactersForAttack;
    RoutineHandle stockTransfer;
    bool isPlayerCathRegionOnce = false;
    bool isAttackRegion = false;
    /// The enemy-region panel is open, and is owed an exit.
    bool isEnabledUI = false;
    bool isCatchedOnMap = false;
    bool isStockRestored = false;
    bool isCollecting = false;
    bool isDirectingCamera = false;
    SaveData data;
    Ref<Object> lastDeadEnemy;
};

}  // namespace scrap
