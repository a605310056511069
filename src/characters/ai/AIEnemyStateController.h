#pragma once

#include "framework/states/StateControllerBase.h"

namespace scrap {

class AICharacterController;
class CharacterInteractableObjectMarker;

/// Decides what an AI character does: it asks its chain twice a second, and at once when a zone changes.
class AIEnemyStateController : public StateControllerBase {
public:
    using StatesEnum = scrap::StatesEnum;
    using StateDataCheckType = scrap::StateDataCheckType;
    using PossibleStates = scrap::PossibleStates;

    /// Builds the chain on the body's parts and zone lists.
    void Initialization(AICharacterController& body);

    void CalculateState() override;
    /// A switch that is asked for while changes are locked is dropped.
    void SetState(StateBase& state) override;
    /// Makes the state of a kind available and chooses from there on.
    void SetState(StatesEnum kind) { ForceState(kind); }
    void SetDefaultState();

    /// Leaves only the looting states and the last, which look at `objects` from now on.
    void SetCharacterToCollectTrash(SharedMarkers objects);
    /// Starts on an empty look list of its own: the one that it had may be its region's.
    void PrepareAttackRegion();
    void StartAttackRegion(const std::vector<Ref<CharacterInteractableObjectMarker>>& enemies);

    Ref<AICharacterController> characterController;
    /// The states take it when the chain is built and with the two orders.
    BandType myBandType = BandType::None;
    bool isCanChangeStates = false;

private:
    void InitStates();
    void RefreshPossibleState();
    void ReinitStateMarkers();
    void MakeAvailable(std::initializer_list<StatesEnum> kinds);
    SharedMarkers MarkersFor(StatesEnum kind) const;
    Routine ChoosePeriodically();

    SharedMarkers lookAreaObjects;
};

}  // namespace scrap
