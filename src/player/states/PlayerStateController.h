#pragma once

#include "framework/states/StateControllerBase.h"

namespace scrap {

class CharacterAnimationController;
class CharactersWeaponController;
class PlayerController;
class PlayerMoveController;

/// Picks the player's action from what lies in the three detection areas, about ten times a second.
class PlayerStateController : public StateControllerBase {
public:
    static void Describe(Fields<PlayerStateController>& fields);

    void Initialization(PlayerController& player, SharedMarkers items, SharedMarkers mellee, SharedMarkers range);

    using StateControllerBase::SetState;
    /// Chooses from the state of this kind downwards, and holds the periodic choice for `calculateStopTime`.
    void SetState(StatesEnum stateType, float calculateStopTime);

    /// While off nothing is chosen periodically; zone events, ending states and forcing still switch.
    bool IsWork = false;

    Ref<PlayerController> playerController;
    Ref<CharacterAnimationController> animatorController;
    Ref<CharactersWeaponController> playerWeaponController;
    Ref<PlayerMoveController> playerMoveController;

private:
    /// A new state with the list that it watches and the kind of target that it wants.
    struct Choice {
        std::unique_ptr<StateBase> state;
        SharedMarkers area;
        StateDataCheckType checkType;
    };

    void Validate() override;
    Choice ChooseState(StatesEnum kind) const;
    Routine ChoosePeriodically();
    Routine HoldPeriodicChoice(float seconds);

    bool updateTargetStateAvailable = true;
    SharedMarkers itemsAreaObjects;
    SharedMarkers melleeAreaObjects;
    SharedMarkers rangeAreaObjects;
};

}  // namespace scrap
