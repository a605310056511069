/*
 * Runs the fight for a region from the arrival of the attackers to the reward. AttackRegion is the
 * timed presentation: it lines both sides up, shows them, sends them at each other and at last
 * lets them be hurt. From then on deaths drive the control: each one shortens attackableCharacter,
 * and when that list is empty CheckFightEnd gives the region to the player and starts PresentWin.
 * The same list of markers serves the workers' ordinary work and takes in the attackers.
 */
#include "characters/ai/AICharacterController.h"
#include "characters/hire/HireZuvoCharacterController.h"
#include "economy/drops/DropGenerator.h"
#include "economy/drops/DropItemPrefab.h"
#include "economy/drops/DropTableData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/CompositeInteractableArea.h"
#include "economy/zones/DamagableMarkers.h"
#include "framework/common/Extensions.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "regions/attacks/CharacterGenerator.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/region/RegionController.h"
#include "world/camera/CameraStates.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"

namespace scrap {
namespace {

using Army = RegionController::Army;

/// From one fighter of a line to the next.
const Vector3 offset{-1, 0, 0};
constexpr float arrivalTime = 1;
constexpr float faceOffTime = 2;
constexpr float chargeShowTime = 1;
constexpr float cameraReturnTime = 1;
constexpr float nearnessCheckPause = 0.5f;
constexpr float winCheerTime = 3;
constexpr float rewardScatter = 1;

// The army must not be empty, as the sum is divided by its size. Two fighters at x = 0 and x = -1
// give a centre at x = -0.5.
Vector3 CenterOf(const Army& army) {
    Vector3 sum{0};
    for (const auto& character : army) sum += character->GetPosition();
    return sum / static_cast<float>(army.size());
}

AICharacterController::Enemies MarkersOf(const Army& army) {
    AICharacterController::Enemies markers;
    for (const auto& character : army) markers.push_back(character->myInteractableObject);
    return markers;
}

void DisableGodMode(const Army& army) {
    for (const auto& character : army) character->damagable->DisableGodMode();
}

}  // namespace

// The army is taken by value, so the routine keeps its own full list across the waits, whatever
// the caller does with its own and however attackableCharacter shrinks. The fixed waits add up to
// 5 seconds before the player's distance is first considered.
Routine RegionController::AttackRegion(Army attackCharacters) {
    isAttackRegion = true;
    LineUpAttackers(attackCharacters);
    AllowHiring(false);
    ArmWorkers();
    co_await Seconds(arrivalTime);

    LineUpWorkers();
    // The player is held while the camera shows the armies and gets control back together with the
    // follow camera below.
    player->PlayerAIControll(false);
    ShowPlace(CenterOf(attackCharacters));
    for (const auto& attacker : attackCharacters) attacker->PrepareAttackRegion();
    co_await Seconds(faceOffTime);

    Charge(attackCharacters);
    co_await Seconds(chargeShowTime);

    SetCamera(CameraStates::PlayerFollow);
    player->PlayerAIControll(true);
    co_await Seconds(cameraReturnTime);

    // Nobody falls before the player is there to take part.
    do {
        // The pause comes before the test, so at least half a second passes even if the player
        // already stands there. With the default limit of 50 the wait ends within about 7.07
        // units: a squared distance of 49 passes, 50 does not.
        co_await Seconds(nearnessCheckPause);
    } while (SqrDistance(player->Position(), attackSpawnPosition->Position()) >= distanceToExitGodMode);
    // Lifts what LineUpAttackers and ArmWorkers switched on, for both sides in the same step, so
    // that neither gets a head start.
    DisableGodMode(attackCharacters);
    DisableGodMode(hiredRegionZuvoCharactersForAttack);
}

std::vector<Ref<HireZuvoCharacterController>> RegionController::HiredSpots() const {
    std::vector<Ref<HireZuvoCharacterController>> spots;
    for (const HireZuvoType type : hiredRegionZuvo) {
        // A hired type without a spot in the table is passed over, and a spot is listed once at
        // most, so callers can give each one its order exactly once.
        if (const auto spot = allRegionHireZuvoTable.GetOr(type)) AddUnique(spots, spot);
    }
    return spots;
}

// `side` sets the line in front of or behind the spawn position, and the index moves along it:
// index 0 stands at the middle of the scene's mark, index 2 two units further towards negative x.
Vector3 RegionController::PlaceInLine(Vector3 side, int index) const {
    return attackSpawnPosition->Position() + side + offset * static_cast<float>(index);
}

void RegionController::LineUpAttackers(const Army& army) {
    Object& locationRoot = Singleton::GetSingleton<SceneController>().CurLocationController()->GetObject();
    for (int i = 0; i < Count(army); ++i) {
        AICharacterController& attacker = *army[i];
        attacker.GetObject().SetParent(&locationRoot);
        // This list is shared with the workers, so they see the attackers' markers without being
        // told.
        regionInteractableObjects->push_back(attacker.myInteractableObject);
        // CheckFightEnd takes an empty list for victory, so each attacker has to be entered here
        // before the fight can be decided.
        attackableCharacter.push_back(attacker);
        attacker.Warp(PlaceInLine(-Axis::forward, i));
        attacker.ChangeBandType(regionBandType);
        attacker.damagable->OnDeath.Subscribe(this, &RegionController::Attacker_OnDeath);
        attacker.damagable->IsGoodMode = true;
    }
}

void RegionController::ArmWorkers() {
    for (const auto& worker : hiredRegionZuvoCharactersForAttack) {
        worker->damagable->IsGoodMode = true;
        Singleton::GetSingleton<CharacterGenerator>().Equip(*worker);
    }
}

void RegionController::LineUpWorkers() {
    for (int i = 0; i < Count(hiredRegionZuvo); ++i) {
        const auto spot = allRegionHireZuvoTable.GetOr(hiredRegionZuvo[i]);
        // The place follows the position in the list of hired types, so a type without a spot
        // leaves a gap in the line instead of moving the others up.
        if (spot) spot->OnRegionAttackPrepare(PlaceInLine(Axis::forward, i));
    }
}

// Each side is given the other as its targets. The player is added to the workers' side, so the
// attackers may go for the player too, while the player gets no order.
void RegionController::Charge(const Army& army) {
    const auto enemyList = MarkersOf(army);
    auto allyList = MarkersOf(hiredRegionZuvoCharactersForAttack);
    allyList.push_back(player->characterInteractable);
    for (const auto& spot : HiredSpots()) spot->OnRegionAttackStart(enemyList);
    for (const auto& attacker : army) attacker->StartAttackRegion(allyList);
}

// The dead attacker is found by its damagable, the only thing the event hands over. It has to be
// off the list and noted as lastDeadEnemy before the check, since the check may start the win,
// whose reward falls from that very object.
void RegionController::Attacker_OnDeath(Damagable& dead) {
    dead.OnDeath.Unsubscribe(this);
    std::erase_if(attackableCharacter, [&](const auto& attacker) { return attacker->damagable == &dead; });
    lastDeadEnemy = dead.GetObject();
    CheckFightEnd();
}

void RegionController::AttackArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker) && isAttackRegion) CheckFightEnd();
}

// Does nothing while an attacker lives. Clearing isAttackRegion keeps the player's later leaving
// of the area from ending the same fight a second time.
void RegionController::CheckFightEnd() {
    if (!attackableCharacter.empty()) return;
    // The workers go back to the region's shared list of markers in place of the enemy list they
    // got in Charge.
    for (const auto& spot : HiredSpots()) spot->OnRegionAttackEnd(regionInteractableObjects);
    IsPlayerRegion = true;
    isAttackRegion = false;
    AllowHiring(true);
    Singleton::GetSingleton<RegionAttackController>().RegionDefenced();
    StartRoutine(PresentWin());
}

Routine RegionController::PresentWin() {
    // Switched off and on, the area reports afresh what stands in it.
    regionArea->ClearArea();
    SetInactive(*regionArea);
    co_await NextFrame();
    SetActive(*regionArea);

    DropReward();
    StartCheer();
    co_await Seconds(winCheerTime);
    EndCheer();
}

// Relies on lastDeadEnemy and so may run only after an attacker has died; both the landing point
// and the throw start from it. The type is drawn once, so the item thrown matches what the
// inventory receives.
void RegionController::DropReward() {
    const ResourceType type = Singleton::GetSingleton<DropGenerator>().GenerateDrop(*dropTable);
    player->inventoryDataHolder->AddResource(type, 1);
    const Vector3 landingPoint =
        DropItemPrefab::FindLandingPoint(lastDeadEnemy->Position(), minMaxDropOffset, rewardScatter, Position());
    DropItemPrefab::Throw(dropItemPrefab, *lastDeadEnemy, landingPoint, type, dropTable->dropCount);
}

}  // namespace scrap
