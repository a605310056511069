/*
 * Builds a chain of states from possibleStates and has the base class choose among them, on a
 * timer and on zone changes. Each state works on a shared marker list, either a zone's own or
 * lookAreaObjects, which orders can replace or extend. isCanChangeStates gates both the choices
 * and the switches, so a locked character stays in the state it entered last. The last state of
 * the chain is the one to fall back on.
 */
#include "characters/ai/AIEnemyStateController.h"

#include "characters/ai/AICharacterController.h"
#include "characters/states/EnemyAttackStates.h"
#include "characters/states/EnemyLootStates.h"
#include "characters/states/EnemyMoveStates.h"
#include "economy/zones/DamagableMarkers.h"
#include "framework/registry/Coroutines.h"

namespace scrap {

namespace {

using enum StatesEnum;

constexpr float choicePeriod = 0.5f;

std::unique_ptr<StateBase> NewState(StatesEnum kind) {
    // clang-format off
    switch (kind) {
        case Patrol:              return std::make_unique<EnemyPatrullState>();
        case AttackMeelee:        return std::make_unique<EnemyMelleeAttackState>();
        case AttackRange:         return std::make_unique<EnemyRangeAttackState>();
        case LootTrash:           return std::make_unique<EnemyItemsCollectState>();
        case RunToTrash:          return std::make_unique<EnemyRunStateToTrash>();
        case RunToCharacter:      return std::make_unique<EnemyRunState>();
        case RunToLootBase:       return std::make_unique<EnemyRunStateToLootBase>();
        case DropItemsToLootBase: return std::make_unique<EnemyItemsDropState>();
        case Stan:                return std::make_unique<EnemyStanState>();
        // Also takes in any kind that has no state of its own above.
        default:                  return std::make_unique<EnemyIdleState>();
    }
    // clang-format on
}

StateDataCheckType CheckTypeFor(StatesEnum kind) {
    if (kind == LootTrash || kind == RunToTrash) return StateDataCheckType::Item;
    if (kind == RunToLootBase || kind == DropItemsToLootBase) return StateDataCheckType::LootBase;
    return StateDataCheckType::Character;
}

}  // namespace

REGISTER_TYPE(AIEnemyStateController);

void AIEnemyStateController::Initialization(AICharacterController& body) {
    isCanChangeStates = true;
    characterController = body;
    myBandType = body.Band();
    // Set before InitStates, because MarkersFor hands this list to the states.
    lookAreaObjects = body.lookAreaObjects.Markers();
    for (DetectionArea* area :
         {&body.itemAreaObjects, &body.melleeAreaObjects, &body.rangeAreaObjects, &body.lookAreaObjects}) {
        area->OnChanged.Subscribe(this, &AIEnemyStateController::CalculateState);
    }
    // A character without possible states gets no chain and no timer, and SetDefaultState does
    // nothing for it.
    if (possibleStates.empty()) return;
    InitStates();
    Coroutines::StartRoutine(ChoosePeriodically());
}

void AIEnemyStateController::InitStates() {
    for (const PossibleStates& entry : possibleStates) {
        StateBase& state = AppendState(NewState(entry.state));
        state.InitInventory(*characterController->inventoryDataHolder);
        state.Initialization(MarkersFor(entry.state), myBandType, CheckTypeFor(entry.state));
        state.InitEnemyStateController(*this);
        state.InitStateType(entry.state);
    }
    RefreshPossibleState();
}

void AIEnemyStateController::RefreshPossibleState() {
    // states[i] was built from possibleStates[i], so both lists must keep the same order and
    // length.
    for (std::size_t i = 0; i < states.size(); ++i) states[i]->SetStateAvailable(possibleStates[i].isActive);
    // The fallback stays available even when its entry is marked inactive, since SetDefaultState
    // relies on it.
    states.back()->SetStateAvailable(true);
}

// States that act on the spot read a close zone, the others the look list. A hired worker thus
// runs to trash from its region's list, but loots only what its own item zone holds.
SharedMarkers AIEnemyStateController::MarkersFor(StatesEnum kind) const {
    const AICharacterController& body = *characterController;
    if (kind == AttackMeelee) return body.melleeAreaObjects.Markers();
    if (kind == AttackRange) return body.rangeAreaObjects.Markers();
    if (kind == LootTrash || kind == DropItemsToLootBase || kind == Stan) return body.itemAreaObjects.Markers();
    return lookAreaObjects;
}

Routine AIEnemyStateController::ChoosePeriodically() {
    // The loop keeps running while changes are locked, so a choice follows within about half a
    // second of unlocking.
    while (true) {
        CalculateState();
        co_await RealSeconds(choicePeriod);
    }
}

void AIEnemyStateController::CalculateState() {
    if (isCanChangeStates) StateControllerBase::CalculateState();
}

void AIEnemyStateController::SetState(StateBase& state) {
    if (isCanChangeStates) StateControllerBase::SetState(state);
}

void AIEnemyStateController::SetDefaultState() {
    if (!states.empty()) SetState(states.back()->CheckStateCanStart());
}

void AIEnemyStateController::SetCharacterToCollectTrash(SharedMarkers objects) {
    lookAreaObjects = std::move(objects);
    // Turns off everything but the fallback first, so that no fighting or patrolling state
    // outlives the hiring. The four looting kinds are then added back.
    for (const auto& state : states) state->SetStateAvailable(state == states.back());
    MakeAvailable({RunToTrash, LootTrash, RunToLootBase, DropItemsToLootBase});
    ReinitStateMarkers();
}

void AIEnemyStateController::PrepareAttackRegion() {
    // A new list rather than a cleared one: clearing would also empty it for the region and others
    // who share it.
    lookAreaObjects = std::make_shared<MarkerList>();
    ReinitStateMarkers();
}

void AIEnemyStateController::StartAttackRegion(const std::vector<Ref<CharacterInteractableObjectMarker>>& enemies) {
    // Appends in place, so states that already hold this list see the enemies without new markers.
    // A hired worker needs PrepareAttackRegion first, or the enemies would land in its region's
    // list.
    lookAreaObjects->insert(lookAreaObjects->end(), enemies.begin(), enemies.end());
    MakeAvailable({AttackMeelee, RunToCharacter});
}

void AIEnemyStateController::MakeAvailable(std::initializer_list<StatesEnum> kinds) {
    for (const StatesEnum kind : kinds) StateOfKind(kind).SetStateAvailable(true);
    // The band goes to the whole chain, not only to the kinds just made available, so myBandType
    // must be up to date before.
    for (const auto& state : states) state->SetMyBandType(myBandType);
}

void AIEnemyStateController::ReinitStateMarkers() {
    // Needed whenever lookAreaObjects points to another list, because the states would otherwise
    // go on with the old one.
    for (const auto& state : states) state->ReinitMarkers(MarkersFor(state->StateType()));
}

}  // namespace scrap
