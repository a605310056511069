/*
 * Builds the player's states from a configured list and chooses among them roughly ten times a
 * second. Initialization takes over the player's parts and three shared marker lists, creates one
 * state per entry in list order, and starts the routine that chooses. SetState goes around that
 * choice by forcing a state, and can hold the periodic choice off for a while.
 */
#include "player/states/PlayerStateController.h"

#include "player/character/PlayerController.h"
#include "player/states/PlayerAttackStates.h"
#include "player/states/PlayerCollectStates.h"
#include "player/states/PlayerNewWeaponState.h"
#include "player/states/PlayerRunState.h"

namespace scrap {

REGISTER_TYPE(PlayerStateController);

void PlayerStateController::Describe(Fields<PlayerStateController>& fields) {
    fields.Base<StateControllerBase>();
    INSPECT(IsWork);
}

void PlayerStateController::Validate() {
    if (possibleStates.empty()) throw DataError("possibleStates is empty");
}

void PlayerStateController::Initialization(PlayerController& player, SharedMarkers items, SharedMarkers mellee,
                                           SharedMarkers range) {
    // The states reach the player through these members, so they are filled before any state is
    // set up.
    playerController = player;
    animatorController = player.animationController;
    playerWeaponController = player.playerWeaponController;
    playerMoveController = player.playerMoveController;
    itemsAreaObjects = std::move(items);
    melleeAreaObjects = std::move(mellee);
    rangeAreaObjects = std::move(range);

    for (const PossibleStates& entry : possibleStates) {
        Choice choice = ChooseState(entry.state);
        // Ownership of the state moves to the base here; afterwards only the area and the check
        // type are read from the choice.
        StateBase& state = AppendState(std::move(choice.state));
        state.Initialization(choice.area, BandType::Player, choice.checkType);
        state.InitPlayerStateController(*this);
        state.InitStateType(entry.state);
        state.SetStateAvailable(entry.isActive);
    }
    StartRoutine(ChoosePeriodically());
    IsWork = true;
}

// Pairs each kind with the marker list it searches and the check applied to its markers. Trash,
// clothes and water trash share one list.
PlayerStateController::Choice PlayerStateController::ChooseState(StatesEnum kind) const {
    using enum StateDataCheckType;
    switch (kind) {
        case StatesEnum::AttackMeelee:
            return {std::make_unique<PlayerMelleeAttackState>(), melleeAreaObjects, Character};
        case StatesEnum::AttackRange:
            return {std::make_unique<PlayerRangeAttackState>(), rangeAreaObjects, Character};
        case StatesEnum::LootTrash:
            return {std::make_unique<PlayerItemsCollectState>(), itemsAreaObjects, Item};
        case StatesEnum::LootCloth:
            return {std::make_unique<PlayerCollectInGroundState>(), itemsAreaObjects, Cloth};
        case StatesEnum::NewWeapon:
            // The start check of this state reads neither the area nor the check type, only its
            // availability.
            return {std::make_unique<PlayerNewWeaponState>(), melleeAreaObjects, Item};
        case StatesEnum::WaterLootTrash:
            return {std::make_unique<PlayerWaterItemsCollectState>(), itemsAreaObjects, Item};
        default:
            // Every kind without a case of its own becomes the run state.
            return {std::make_unique<PlayerRunState>(), rangeAreaObjects, Character};
    }
}

void PlayerStateController::SetState(StatesEnum stateType, float calculateStopTime) {
    // With 0 the next periodic choice may replace the forced state almost at once; with 2 the
    // choice is held off for two seconds.
    if (calculateStopTime != 0) StartRoutine(HoldPeriodicChoice(calculateStopTime));
    ForceState(stateType);
}

Routine PlayerStateController::HoldPeriodicChoice(float seconds) {
    updateTargetStateAvailable = false;
    co_await Seconds(seconds);
    updateTargetStateAvailable = true;
}

Routine PlayerStateController::ChoosePeriodically() {
    constexpr float period = 0.1f;
    while (true) {
        co_await NextFrame();
        if (updateTargetStateAvailable) {
            while (!IsWork) co_await NextFrame();
            co_await Seconds(period);
            CalculateState();
        }
        // Runs every frame while the choice is held off, but otherwise only once after each
        // choice. While IsWork is false, the wait above keeps the loop from getting here.
        playerController->UpdateAreas();
    }
}

}  // namespace scrap
