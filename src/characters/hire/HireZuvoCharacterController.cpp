/*
 * Runs a spot where a seated figure can be hired for resources. Start fills the cost table,
 * listens to the area, registers with the region and seats the figure a moment later. The player's
 * entry opens the offer, whose action is Buy; Buy takes the cost and starts RiseUp, which ends in
 * ReleaseWorker, where the seated figure gives way to the real worker. HireImmediate reaches the
 * same end without payment or animation, and the region attack methods drive the worker directly.
 */
#include "characters/hire/HireZuvoCharacterController.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/MoveResourceController.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/scene/Scene.h"
#include "framework/ads/ADSController.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Coroutines.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/weapons/CharactersWeaponController.h"
#include "regions/region/RegionDataController.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr const char* adPlace = "ad_interstitial_hire_zuvo";
constexpr float sitDownDelay = 0.1f;
constexpr float paymentFlightTime = 1;
constexpr float paymentArcHeight = 2;

}  // namespace

REGISTER_TYPE(HireZuvoCharacterController);

void ZuvoCharacterAnimationSettings::Describe(Fields<ZuvoCharacterAnimationSettings>& fields) {
    FIELDS(sitClip, riseUpClip, riseUpWaitTime);
}

void HireZuvoCharacterController::Describe(Fields<HireZuvoCharacterController>& fields) {
    fields.Base<DropInPart>();
    FIELDS(regionType, zuvoType, openCost, zuvoCharacterAnimations, uiPosition, interactableAreaHelper, sitCharacter,
           workedCharacter, characterAnimationController);
    INSPECT(IsCanHire, IsInited, isHired, riseUpTime);
}

void HireZuvoCharacterController::Start() {
    characterAnimationController->Initialization(GetObject());
    openCostDict = openCost.GetResource();
    interactableAreaHelper->OnObjectAdd.Subscribe(this, &HireZuvoCharacterController::Area_OnObjectAdd);
    interactableAreaHelper->OnObjectRemove.Subscribe(this, &HireZuvoCharacterController::Area_OnObjectRemove);
    Singleton::GetSingleton<RegionDataController>().RegisterHireZuvo(regionType, zuvoType, *this);
    // The worker sets itself up meanwhile.
    CallAfter(sitDownDelay, &HireZuvoCharacterController::SitDown);
}

void HireZuvoCharacterController::OnDestroy() {
    // The camera state and the offer panel live outside this object, so a spot that is destroyed
    // with the player inside has to put them back itself.
    if (isPlayerInside && !Scenes::IsShuttingDown()) EndOffer();
}

void HireZuvoCharacterController::SitDown() {
    // One random pick serves both clips and the wait, so the time before the swap belongs to the
    // clip that is played.
    const ZuvoCharacterAnimationSettings variant = GetRandom(zuvoCharacterAnimations);
    characterAnimationController->ChangeAnimation(AnimationKeys::HireZuvoCharacter_Sit, variant.sitClip);
    characterAnimationController->ChangeAnimation(AnimationKeys::HireZuvoCharacter_RiseUp, variant.riseUpClip);
    riseUpTime = variant.riseUpWaitTime;
    characterAnimationController->SetAnimation(AnimationKeys::HireZuvoCharacter_Sit);
    workedCharacter->EnemyComponentsControll(false);
    SetInactive(*workedCharacter);
    SetActive(*sitCharacter);
    // Set last, because Restore polls it. If the worker were released before this method had run,
    // the lines above would hide him again and bring the seated figure back.
    IsInited = true;
}

void HireZuvoCharacterController::Area_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    isPlayerInside = true;
    // The flag is read at the moment of entry. If it changes while the player stands inside, this
    // method does not open the offer until he steps in again.
    if (IsCanHire) {
        OnPlayerEnterInAreaOnCanHire();
        const Action buy{this, &HireZuvoCharacterController::Buy};
        Singleton::GetSingleton<UIController>().InvokeOnHireZuvoAreaEnter(openCostDict, uiPosition, buy);
    } else {
        OnPlayerEnterInAreaOnNotCanHire();
    }
    Singleton::GetSingleton<CameraController>().SetState(CameraStates::HireZuvo);
}

void HireZuvoCharacterController::Area_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    EndOffer();
    OnPlayerExitFromArea();
}

void HireZuvoCharacterController::EndOffer() {
    // Clearing the flag keeps OnDestroy from ending the same offer a second time.
    isPlayerInside = false;
    Singleton::GetSingleton<CameraController>().SetState(CameraStates::PlayerFollow);
    Singleton::GetSingleton<UIController>().InvokeOnHireZuvoAreaExit();
}

void HireZuvoCharacterController::Buy() {
    InventoryDataHolder& inventory = *Singleton::GetSingleton<PlayerController>().inventoryDataHolder;
    // Both tests come before anything is taken. The first keeps a second press from charging
    // again, and the second rules out a partial payment: with a cost of 50 of one type and 20 of
    // another, a player who holds 50 and 19 buys nothing.
    if (isHired || !inventory.HasResource(openCostDict)) return;
    isHired = true;
    // The region saves the hire at once, so the whole cost goes with it: a paced transfer would be cut short by a
    // game that ends meanwhile, and the worker would have come cheaper.
    for (const auto& [type, count] : openCostDict) {
        inventory.RemoveResource(type, count);
        FlyPayment(type, count);
    }
    StartRoutine(RiseUp());
    Singleton::GetSingleton<AnalyticsController>().RegionZuvoHired(regionType, zuvoType);
    ADSController::OfferInterstitial(adPlace);
}

// The inventory has already been charged when this starts, so the flight from the player to the
// worker does not decide whether the payment counts.
void HireZuvoCharacterController::FlyPayment(ResourceType type, int count) {
    Object& payer = Singleton::GetSingleton<PlayerController>().GetObject();
    Singleton::GetSingleton<MoveResourceController>().MoveManyResourceAnimation(
        type, count, paymentFlightTime, payer, workedCharacter->GetObject(), Axis::up, Vector3(0),
        Axis::up * paymentArcHeight);
}

Routine HireZuvoCharacterController::RiseUp() {
    // Raised before the wait, so listeners hear of the hire while the seated figure is still shown
    // and the worker is still hidden. The restore path does not raise it.
    OnHired(*this);
    EndOffer();
    interactableAreaHelper->isWork = false;
    characterAnimationController->SetAnimation(AnimationKeys::HireZuvoCharacter_RiseUp);
    co_await Seconds(riseUpTime);
    ReleaseWorker();
}

void HireZuvoCharacterController::HireImmediate() {
    // Set before the routine gets anywhere, so Buy refuses even while Restore is still waiting for
    // the spot to be set up.
    isHired = true;
    // The spot's own object may be hidden already.
    Coroutines::StartRoutine(Restore());
}

Routine HireZuvoCharacterController::Restore() {
    while (!IsInited) co_await NextFrame();
    Singleton::GetSingleton<UIController>().InvokeOnHireZuvoAreaExit();
    ReleaseWorker();
}

// The common end of a paid hire and a restored one.
void HireZuvoCharacterController::ReleaseWorker() {
    SetActive(*workedCharacter);
    SetInactive(*sitCharacter);
    // The worker is detached before this object is hidden; as a child of the spot he would vanish
    // along with it.
    workedCharacter->GetObject().SetParent(nullptr);
    SetInactive(*this);
    // Being hidden, it missed the build-up of its tile. This also switches its components on.
    workedCharacter->BuildPartsImmediatly();
}

void HireZuvoCharacterController::OnRegionAttackPrepare(Vector3 position) {
    workedCharacter->Warp(position);
    workedCharacter->PrepareAllyAttackingRegion();
}

// The worker changes to the player's band before he is given his attackers, and OnRegionAttackEnd
// turns him neutral again.
void HireZuvoCharacterController::OnRegionAttackStart(const AICharacterController::Enemies& attackers) {
    workedCharacter->ChangeBandType(BandType::Player);
    workedCharacter->StartAttackRegion(attackers);
}

// Brings the worker back to this spot and leaves him hired, whatever isHired was before, without
// touching the inventory. The region objects are moved into Hire, so they cannot be used after
// that call.
void HireZuvoCharacterController::OnRegionAttackEnd(SharedMarkers regionObjects) {
    workedCharacter->Respawn(Position());
    workedCharacter->Hire(std::move(regionObjects));
    HireImmediate();
    workedCharacter->ChangeBandType(BandType::Neutral);
    workedCharacter->characterWeaponController->HideAllWeapon();
}

}  // namespace scrap
