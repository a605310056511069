/*
 * Runs one region from enemy ground to player property. It loads its record, collects the
 * defenders and hire spots that register, counts deaths, and on the last one hands the region over
 * with a cheer, opened hiring and a collecting area. The lists of killed defenders and hired
 * workers and the ownership flags are the shared state: handlers change them, and Save copies them
 * into the record. isEnabledUI and isDirectingCamera remember what the region has put on screen,
 * so that OnDestroy can take it back.
 */
#include "regions/region/RegionController.h"

#include "characters/ai/AICharacterController.h"
#include "characters/hire/HireZuvoCharacterController.h"
#include "economy/drops/DropTableData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/CompositeInteractableArea.h"
#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/PlaceMarkers.h"
#include "engine/nav/Navigation.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/level/PlayerLevelController.h"
#include "player/states/PlayerStateController.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/bosses/RegionBossControllerBase.h"
#include "regions/bosses/RegionDefenceBossHelper.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr float restoreDelay = 0.1f;
constexpr float lastDefenderCheckDelay = 1;
constexpr float revivalSearchRadius = 50;
constexpr float killShowTime = 2;
constexpr float turnTime = 1;
constexpr float captureCheerTime = 2;
constexpr float baseShowTime = 3;
constexpr float collectAreaGrowTime = 1;

bool IsItem(const InteractableObjectMarkerBase& marker) {
    return dynamic_cast<const ItemInteractableObjectMarker*>(&marker) != nullptr;
}

}  // namespace

REGISTER_TYPE(RegionController);

void RegionController::SaveData::Describe(Fields<SaveData>& fields) {
    FIELDS(isPlayerCathRegionOnce, isPlayerRegion, killedRegionDefenceBosses, hiredRegionZuvo, regionResource,
           isCatchedOnMap);
}

RegionPartData RegionController::SaveData::ToRecord(const std::string& uniqueId, scrap::RegionType type,
                                                    LocationKey location) const {
    // Designated initialisers must follow the order in which RegionPartData declares its fields,
    // so a new field has to go in its matching place.
    return {.type = type,
            .location = location,
            .isPlayerRegion = isPlayerRegion,
            .resourceData = regionResource,
            .isCatchedOnMap = isCatchedOnMap,
            .killedRegionDefenceBosses = killedRegionDefenceBosses,
            .hiredRegionZuvo = hiredRegionZuvo,
            .isPlayerCathRegionOnce = isPlayerCathRegionOnce,
            .uniqueId = uniqueId};
}

void RegionController::Describe(Fields<RegionController>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(regionType, location, regionBandType, moveToCameraTarget, collectedResourceUIPosition, attackRegionArea,
           collectResourceFromRegionArea, attackSpawnPosition, regionArea, dropItemPrefab, dropTable, minMaxDropOffset,
           distanceToExitGodMode);
    INSPECT(IsPlayerRegion, isAttackRegion, isEnabledUI, killedRegionDefence, hiredRegionZuvo, attackableCharacter);
}

void RegionController::Validate() {
    inventoryDataHolder = GetObject().RequireComponent<scrap::InventoryDataHolder>();
    lootBaseMarker = GetObject().RequireComponent<LootBaseInteractableObjectMarker>();
}

void RegionController::OnCreate() {
    uIController = Singleton::GetSingleton<UIController>();
    regionDataController = Singleton::GetSingleton<RegionDataController>();
    player = Singleton::GetSingleton<PlayerController>();
    // Comes before the subscriptions: RegisterDefender and RegisterHireSpot judge by the loaded
    // lists and flags, and with empty ones would treat a fallen defender as alive.
    Load();
    regionDataController->OnRegisteredHireZuvo.Subscribe(this, &RegionController::RegisterHireSpot);
    regionDataController->OnRegisteredDefenceZuvo.Subscribe(this, &RegionController::RegisterDefender);
}

void RegionController::Start() {
    // Picks up those that registered before OnCreate subscribed; one that arrives both ways is
    // dropped by the Contains check in the handler.
    for (const auto& [type, defender] : regionDataController->GetAllRegionDefenceZuvo(regionType)) {
        RegisterDefender(regionType, type, *defender);
    }
    for (const auto& [type, spot] : regionDataController->GetAllRegionHireZuvo(regionType)) {
        RegisterHireSpot(regionType, type, *spot);
    }
    regionArea->OnObjectAdd.Subscribe(this, &RegionController::RegionArea_OnObjectAdd);
    regionArea->OnObjectRemove.Subscribe(this, &RegionController::RegionArea_OnObjectRemove);
    attackRegionArea->OnObjectRemove.Subscribe(this, &RegionController::AttackArea_OnObjectRemove);
    collectResourceFromRegionArea->OnObjectAdd.Subscribe(this, &RegionController::CollectArea_OnObjectAdd);
    collectResourceFromRegionArea->OnObjectRemove.Subscribe(this, &RegionController::CollectArea_OnObjectRemove);

    lootBaseMarker->SetInteractabe(true);
    // Until the capture the collecting area neither works nor shows; Capture undoes both.
    if (!IsPlayerRegion) {
        collectResourceFromRegionArea->isWork = false;
        collectResourceFromRegionArea->GetObject().SetLocalScale(0);
    }
    // A region restored with a single defender left is announced here, since no death would
    // trigger the check. The delay gives late defenders time to register.
    CallAfter(lastDefenderCheckDelay, &RegionController::CheckLastDefender);
    regionInteractableObjects->push_back(lootBaseMarker);
}

void RegionController::OnDestroy() {
    // Quitting is no way to lose a defence.
    if (Scenes::IsShuttingDown()) return;
    // Each step undoes only what is in force, so leaving a quiet region does nothing, while
    // leaving in mid-attack counts as a lost defence.
    HidePanel();
    if (isCollecting) StopCollecting();
    if (isDirectingCamera) SetCamera(CameraStates::PlayerFollow);
    if (isAttackRegion) Singleton::GetSingleton<RegionAttackController>().RegionDefenceLose();
}

void RegionController::Load() {
    const RegionPartData record = regionDataController->GetRegionData(uniqueIdentificator);
    // The rest of the record goes into members, and data receives them again only in Save; between
    // the two, the members are what counts.
    data.regionResource = record.resourceData;
    killedRegionDefence = record.killedRegionDefenceBosses;
    hiredRegionZuvo = record.hiredRegionZuvo;
    IsPlayerRegion = record.isPlayerRegion;
    isPlayerCathRegionOnce = record.isPlayerCathRegionOnce;
    isCatchedOnMap = record.isCatchedOnMap;
    CallAfter(restoreDelay, &RegionController::RestoreStock);
    regionDataController->SetCurrentRegion(this);
}

void RegionController::Save() {
    data.killedRegionDefenceBosses = killedRegionDefence;
    data.hiredRegionZuvo = hiredRegionZuvo;
    data.isPlayerRegion = IsPlayerRegion;
    data.isPlayerCathRegionOnce = isPlayerCathRegionOnce;
    data.isCatchedOnMap = isCatchedOnMap;
    // Until the stock is restored, the resources read by Load stay in the record instead of being
    // overwritten by an inventory that does not hold them yet.
    if (isStockRestored) data.regionResource.SetResource(inventoryDataHolder->GetAllResource());
    regionDataController->SaveRegionsData(data.ToRecord(uniqueIdentificator, regionType, location));
}

void RegionController::CatchOnMap() {
    isCatchedOnMap = true;
    Save();
}

void RegionController::RegisterDefender(scrap::RegionType region, RegionDefendersType type,
                                        RegionDefenceBossHelper& defender) {
    if (region != regionType || allRegionDefenceBosses.Contains(type)) return;
    if (Contains(killedRegionDefence, type)) {
        // A region captured once but no longer the player's has been lost, so its recorded dead
        // come back; in the other cases they stay switched off.
        if (isPlayerCathRegionOnce && !IsPlayerRegion) {
            Revive(type, defender.GetObject());
        } else {
            SetInactive(defender);
        }
    }
    defender.RegionBoss().OnDeath.Subscribe(this, &RegionController::Boss_OnDeath);
    allRegionDefenceBosses.Add(type, defender);
    if (IsContested()) ShowPanel();
}

void RegionController::Revive(RegionDefendersType type, Object& defender) {
    const Vector3 point = attackRegionArea->GetPointInArea();
    // Takes a point in the attack area and looks for a walkable place within 50 of it; if there is
    // none, the point itself is used at height 0.
    defender.SetPosition(Navigation::Sample(point, revivalSearchRadius).value_or(WithY(point, 0)));
    // Off the list, the defender must be killed again before the region can fall.
    std::erase(killedRegionDefence, type);
}

// Counts registered defenders only: with two of them in the table and three types on record, the
// result is at most 2.
int RegionController::KilledCount() const {
    const auto isKilled = [this](const auto& entry) { return Contains(killedRegionDefence, entry.first); };
    return static_cast<int>(std::ranges::count_if(allRegionDefenceBosses, isKilled));
}

void RegionController::Boss_OnDeath() {
    // OnDeath does not say who died, so each defender is asked; AddUnique keeps earlier deaths
    // from entering the list twice.
    for (const auto& [type, defender] : allRegionDefenceBosses) {
        if (defender->RegionBoss().IsDeath) AddUnique(killedRegionDefence, type);
    }
    CheckLastDefender();
    if (KilledCount() != DefenderCount()) {
        StartRoutine(PresentKill());
        return;
    }
    // A panel already open needs just the new count; otherwise it is opened with both numbers, so
    // that Capture has one to close.
    if (isEnabledUI) {
        uIController->InvokeOnEnemyRegionUpdate(KilledCount());
    } else {
        ShowPanel();
    }
    StartRoutine(Capture());
}

void RegionController::CheckLastDefender() {
    // With four defenders this passes at three kills, as 4 == 3 + 1, and no longer at four, so the
    // event comes only while exactly one is left.
    if (DefenderCount() != KilledCount() + 1) return;
    for (const auto& [type, defender] : allRegionDefenceBosses) {
        if (!Contains(killedRegionDefence, type)) OnShowLastBoss(defender->GetObject());
    }
}

Routine RegionController::PresentKill() {
    // The kill goes on record with the upgrade choice that it earns, so that a game ending during the cheer neither
    // loses the choice nor brings the defender back to earn it twice.
    Save();
    SetCamera(CameraStates::RegionBossKill);
    player->playerLevelController->OnLevelUpAnimation(false);
    // Marked as shown along with the kill event, or a later HidePanel would send no exit.
    isEnabledUI = true;
    uIController->InvokeOnEnemyRegionKillDefenceBoss(DefenderCount(), KilledCount());
    co_await Seconds(killShowTime);
    SetCamera(CameraStates::PlayerFollow);
    Save();
}

Routine RegionController::Capture() {
    // Ownership is set and saved before the first wait, so a game ending during the cheer keeps
    // the capture.
    IsPlayerRegion = true;
    isPlayerCathRegionOnce = true;
    AllowHiring(true);
    Save();
    HidePanel();
    uIController->InvokeOnRegionCatched();

    StartCheer();
    Haptics::Pulse(HapticType::Success);
    co_await Seconds(captureCheerTime);

    SetCamera(CameraStates::PlayerFollow);
    ShowPlace(moveToCameraTarget->Position());
    collectResourceFromRegionArea->isWork = true;
    collectResourceFromRegionArea->GetObject().TweenScale(1, collectAreaGrowTime).SetEase(Ease::OutBack);
    // With the cheer before it, PlayerAIControll stays off for 2 + 3 = 5 seconds, until EndCheer.
    co_await Seconds(baseShowTime);
    EndCheer();
}

void RegionController::RegisterHireSpot(scrap::RegionType region, HireZuvoType type,
                                        HireZuvoCharacterController& spot) {
    if (region != regionType || allRegionHireZuvoTable.Contains(type)) return;
    if (Contains(hiredRegionZuvo, type)) {
        // Only the attack list is filled at once; the hiring itself is replayed 0.1 seconds later,
        // with a Ref captured by value to name the spot.
        hiredRegionZuvoCharactersForAttack.push_back(spot.WorkedCharacter());
        CallAfter(restoreDelay, [this, hired = Ref<HireZuvoCharacterController>(spot)] {
            hired->WorkedCharacter().Hire(regionInteractableObjects);
            hired->HireImmediate();
        });
    } else {
        spot.OnHired.Subscribe(this, &RegionController::Spot_OnHired);
    }
    // Covers spots that register after the capture; AllowHiring serves those already in the table.
    if (IsPlayerRegion) spot.IsCanHire = true;
    allRegionHireZuvoTable.Add(type, spot);
}

void RegionController::Spot_OnHired(HireZuvoCharacterController& spot) {
    spot.OnHired.Unsubscribe(this);
    // A type already on the list stops here, so its worker is neither hired nor added to the
    // attack list twice.
    if (!AddUnique(hiredRegionZuvo, spot.ZuvoType())) return;
    hiredRegionZuvoCharactersForAttack.push_back(spot.WorkedCharacter());
    spot.WorkedCharacter().Hire(regionInteractableObjects);
    Save();
}

void RegionController::AllowHiring(bool isAllowed) {
    for (const auto& [type, spot] : allRegionHireZuvoTable) spot->IsCanHire = isAllowed;
}

void RegionController::RegionArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (IsItem(marker)) AddUnique(*regionInteractableObjects, &marker);
    if (IsPlayer(marker) && !isEnabledUI && IsContested() && !IsPlayerRegion) ShowPanel();
}

void RegionController::RegionArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsItem(marker)) std::erase(*regionInteractableObjects, &marker);
    if (IsPlayer(marker)) HidePanel();
}

void RegionController::ShowPanel() {
    isEnabledUI = true;
    uIController->InvokeOnEnemyRegionEnter(DefenderCount(), KilledCount());
}

void RegionController::HidePanel() {
    // The flag is cleared in the same step, so a shown panel sends one exit however often this is
    // called.
    if (std::exchange(isEnabledUI, false)) uIController->InvokeOnEnemyRegionExit();
}

void RegionController::SetCamera(CameraStates state) {
    // Any state but PlayerFollow counts as borrowed, which tells OnDestroy to hand the camera
    // back.
    isDirectingCamera = state != CameraStates::PlayerFollow;
    Singleton::GetSingleton<CameraController>().SetState(state);
}

void RegionController::ShowPlace(Vector3 place) {
    // The target is set first, so that the MoveTo state does not begin with the previous one.
    Singleton::GetSingleton<CameraController>().SetMoveToTarget(place);
    SetCamera(CameraStates::MoveTo);
}

void RegionController::StartCheer() {
    player->PlayerAIControll(false);
    // The attack that struck the last blow would otherwise play on over the cheer.
    player->playerCharacterStateHolder->SetState(StatesEnum::Idle, 0);
    player->animationController->SetAnimation(AnimationKeys::LevelUp);
    player->TurnToCamera(turnTime);
    SetCamera(CameraStates::NewWeapon);
}

// Must follow each StartCheer, or PlayerAIControll stays off.
void RegionController::EndCheer() {
    SetCamera(CameraStates::PlayerFollow);
    player->animationController->SetAnimation(AnimationKeys::Run);
    player->PlayerAIControll(true);
}

}  // namespace scrap
