/*
 * Ties an AI character's body to the controllers that move it and choose its states. The four
 * zones gather the markers that those choices work on, and a routine has the zones report afresh
 * about every 1.5 seconds. Damage, death, respawning and orders come in here and are passed on as
 * state changes, band changes and switched components. Initialization has to run before an order
 * such as Hire, because it connects the zones and builds the states.
 */
#include "characters/ai/AICharacterController.h"

#include "characters/ai/AIEnemyMoveController.h"
#include "characters/ai/AIEnemyStateController.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/nav/NavAgent.h"
#include "framework/common/Extensions.h"
#include "framework/registry/Coroutines.h"
#include "framework/registry/Singleton.h"
#include "player/body/CharacterAnimationController.h"
#include "player/body/CharacterStats.h"
#include "player/body/RagdollEnabler.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "player/weapons/CharactersWeaponController.h"

namespace scrap {

namespace {

const Vector2 areaRefreshPeriod{1.4f, 1.6f};
constexpr float corpseColliderTime = 0.1f;
constexpr float raiderAppearTime = 0.5f;
constexpr float slowestSlide = 0.2f;
constexpr float slideDecay = 7;

}  // namespace

REGISTER_TYPE(AICharacterController);

void AICharacterController::Describe(Fields<AICharacterController>& fields) {
    fields.Base<DropInPart>();
    FIELDS(bandType, model, mass, itemArea, melleeArea, rangeArea, lookArea, characterStats, stanTime,
           CharacterPatrulArea);
    INSPECT(isDeath);
}

void AICharacterController::Validate() {
    const Object& root = GetObject();
    aIEnemyStateController = root.RequireComponent<AIEnemyStateController>();
    aIEnemyMoveController = root.RequireComponent<AIEnemyMoveController>();
    characterWeaponController = root.RequireComponent<CharactersWeaponController>();
    damagable = root.RequireComponent<Damagable>();
    myInteractableObject = root.RequireComponent<CharacterInteractableObjectMarker>();
    characterMainCollider = root.RequireComponent<Collider>();
    inventoryDataHolder = root.RequireComponent<InventoryDataHolder>();
    animationController = root.GetComponentInChildren<CharacterAnimationController>();
    ragdollEnabler = root.GetComponentInChildren<RagdollEnabler>();
}

void AICharacterController::Start() {
    Initialization();
    RestartAreaRefresh();
    // Comes last because the state controller's Initialization unlocks its choices, which must be
    // locked again while the character waits.
    EnemyComponentsControll(false);
}

void AICharacterController::Initialization() {
    // Start and PrepareAttackRegion both come here, in either order. A second pass would subscribe
    // the handlers twice.
    if (std::exchange(inited, true)) return;
    itemAreaObjects.Watch(*itemArea, myInteractableObject);
    melleeAreaObjects.Watch(*melleeArea, myInteractableObject);
    rangeAreaObjects.Watch(*rangeArea, myInteractableObject);
    lookAreaObjects.Watch(*lookArea, myInteractableObject);
    Singleton::GetSingleton<PlayerController>().OnRespawn.Subscribe(this,
                                                                    &AICharacterController::ReloadInteractableAreas);
    damagable->OnDeath.Subscribe(this, &AICharacterController::Die);
    damagable->OnDamage.Subscribe(this, [this] { aIEnemyStateController->SetState(StatesEnum::Stan); });

    // The move controller reads its full speed here, which is 0 until then. So it comes before the
    // state controller, whose states may ask for that speed.
    aIEnemyMoveController->Initialization(*animationController);
    aIEnemyStateController->Initialization(*this);
    myInteractableObject->Initialization(bandType, {this, &AICharacterController::AddForce});
    characterWeaponController->Initialization(*animationController, melleeArea, rangeArea);
    ResetHitPoints();
    damagable->SetupFlickMaterials();
    animationController->Initialization(GetObject());
}

void AICharacterController::ResetHitPoints() {
    damagable->Initialization(this, bandType, characterStats->Hp(), characterStats->Hp());
}

void AICharacterController::DestroyPartImmediatly() {
    // A default state is dropped while changes are locked, so it is asked for before the base
    // class takes the part away, and in BuildPartsImmediatly after the base class has built it.
    aIEnemyStateController->SetDefaultState();
    DropInPart::DestroyPartImmediatly();
}

void AICharacterController::BuildPartsImmediatly() {
    DropInPart::BuildPartsImmediatly();
    aIEnemyStateController->SetDefaultState();
}

void AICharacterController::SetUsable(bool isUsable) {
    EnemyComponentsControll(isUsable);
    ReloadInteractableAreas();
}

void AICharacterController::EnemyComponentsControll(bool isOn) {
    // When switching off, this goes first, so that the default state is entered while the agent
    // and the collider are still on.
    EnemyAIControll(isOn);
    aIEnemyMoveController->navMeshAgent->SetEnabled(isOn);
    myInteractableObject->SetEnabled(isOn);
    characterMainCollider->SetEnabled(isOn);
    aIEnemyMoveController->SetEnabled(isOn);
    for (const auto& zone : {lookArea, rangeArea, melleeArea, itemArea}) zone->isWork = isOn;
}

void AICharacterController::EnemyAIControll(bool isOn) {
    // The order matters when switching off: the default state is entered while changes are still
    // allowed, and then locked in. When switching on from a locked state this call is dropped, and
    // the next periodic choice or zone change picks a state.
    aIEnemyStateController->SetDefaultState();
    aIEnemyStateController->isCanChangeStates = isOn;
}

std::array<DetectionArea*, 4> AICharacterController::Areas() {
    return {&itemAreaObjects, &melleeAreaObjects, &rangeAreaObjects, &lookAreaObjects};
}

void AICharacterController::RestartAreaRefresh() {
    // Hire comes here as well, and without this stop a second loop would run beside the first.
    Coroutines::StopRoutine(reloadAreasRoutine);
    reloadAreasRoutine = Coroutines::StartRoutine(RefreshAreasForEver());
}

Routine AICharacterController::RefreshAreasForEver() {
    // Drawn once for each loop and then kept, so that characters that start together drift apart
    // instead of all refreshing in the same frame.
    const float period = GetRandom(areaRefreshPeriod);
    while (true) {
        co_await Seconds(period);
        ReloadInteractableAreas();
    }
}

void AICharacterController::ReloadInteractableAreas() {
    // SetUsable may come before the zones are watched, and then there is nothing to refresh.
    if (inited) StartRoutine(RefreshAreas());
}

Routine AICharacterController::RefreshAreas() {
    for (DetectionArea* area : Areas()) {
        area->SetZoneActive(false);
        area->Purge();
    }
    // The zones stay off for a frame, so that whatever is still inside counts as entering when
    // they come back on.
    co_await NextFrame();
    for (DetectionArea* area : Areas()) area->SetZoneActive(true);
}

void AICharacterController::Die() {
    // Further deaths are ignored until Respawn clears the flag.
    if (std::exchange(isDeath, true)) return;
    myInteractableObject->SetInteractabe(false);
    aIEnemyMoveController->navMeshAgent->SetEnabled(false);
    EnemyAIControll(false);
    ragdollEnabler->EnableRagdoll();
    OnDeath();
    // A subscriber of OnDeath may respawn the character at once, which clears isDeath. Without
    // this check the collider of a living character would go off a moment later.
    if (isDeath) colliderOffCall = CallAfter(corpseColliderTime, [this] { characterMainCollider->SetEnabled(false); });
}

void AICharacterController::Respawn(Vector3 position) {
    if (!std::exchange(isDeath, false)) return;
    // A respawn within 0.1 seconds of the death would otherwise still lose its collider to the
    // pending call.
    colliderOffCall.Kill();
    myInteractableObject->SetInteractabe(true);
    ResetHitPoints();
    characterMainCollider->SetEnabled(true);
    EnemyAIControll(true);
    ragdollEnabler->DisableRagdoll();
    aIEnemyMoveController->navMeshAgent->SetEnabled(true);
    // The agent is switched on before it is moved, and SetCanMove follows because it has no effect
    // off the mesh. The character then stands still until something calls SetCanMove(true).
    Warp(position);
    aIEnemyMoveController->SetCanMove(false);
    OnRespawn();
}

void AICharacterController::Warp(Vector3 position) { aIEnemyMoveController->navMeshAgent->Warp(position); }

void AICharacterController::AddForce(Vector3 direction, float force) {
    const Vector3 unit = Normalized(direction);
    // A downward push is turned upward, and pushes add up. With a mass of 80, a force of 400 along
    // (0.6, -0.8, 0) adds (3, 4, 0).
    impact += WithY(unit, std::abs(unit.y)) * force / mass;
    // Only one slide may run, since two would each move the agent by the whole impact and also
    // slow it twice as fast.
    forceRoutine.Stop();
    forceRoutine = StartRoutine(SlideBack());
}

Routine AICharacterController::SlideBack() {
    // The speed fades by a share of itself: from 5 it falls to about 4.4 in a frame of 1/60
    // second, and the slide ends in under half a second. The rest below 0.2 stays in impact and
    // counts towards the next push.
    while (Length(impact) > slowestSlide) {
        aIEnemyMoveController->navMeshAgent->Move(impact * Time::Delta());
        impact = Lerp(impact, Vector3(0), Time::Delta() * slideDecay);
        co_await NextFrame();
    }
}

// The band is held in four places that must agree. The states have their own copy, which changes
// only when the state controller's MakeAvailable runs.
void AICharacterController::ChangeBandType(BandType band) {
    bandType = band;
    damagable->bandType = band;
    aIEnemyStateController->myBandType = band;
    myInteractableObject->bandType = band;
}

void AICharacterController::ReinitStats(scrap::CharacterStats& stats) {
    characterStats = stats;
    ResetHitPoints();
}

void AICharacterController::Hire(SharedMarkers objects) {
    lookArea->isWork = false;
    // Has to come before the order below, which hands the new band to the states.
    ChangeBandType(BandType::Neutral);
    aIEnemyStateController->SetCharacterToCollectTrash(std::move(objects));
    RestartAreaRefresh();
}

void AICharacterController::PrepareAttackRegion() {
    // A raider can get this order before its Start has run.
    Initialization();
    lookArea->isWork = false;
    StartRoutine(AppearSoon());
}

Routine AICharacterController::AppearSoon() {
    co_await Seconds(raiderAppearTime);
    BuildPartsImmediatly();
}

void AICharacterController::PrepareAllyAttackingRegion() { aIEnemyStateController->PrepareAttackRegion(); }

void AICharacterController::StartAttackRegion(const Enemies& enemies) {
    aIEnemyStateController->StartAttackRegion(enemies);
}

}  // namespace scrap
