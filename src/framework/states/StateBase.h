#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "framework/states/DetectionArea.h"
#include "framework/states/StateData.h"
#include "framework/states/StatesEnum.h"
#include "player/body/BandType.h"

namespace scrap {

class BandData;
class CharacterInteractableObjectMarker;
class InventoryDataHolder;
class ItemInteractableObjectMarker;
class StateControllerBase;

/// One action of a character. A character's states form a chain: asked whether it can start, each answers
/// itself when its zone holds a target that suits it, or else passes the question on.
class StateBase : public Tracked {
public:
    /// The types that its data must hold.
    virtual TypeList GetStateNeedInDataTypes() const = 0;
    virtual void Initialization(SharedMarkers area, BandType bandType, StateDataCheckType targetKind);
    virtual void InitInventory(InventoryDataHolder& /*inventory*/) {}
    /// The state that should run now: this one or one further down the chain.
    virtual StateBase& CheckStateCanStart();
    virtual void StartState() {}
    virtual void UpdateTick() {}
    /// An override stops its routines and unsubscribes, and then calls this: `OnEnded` starts the next state.
    virtual void StateEnd(const Action& OnEnded);

    void InitPlayerStateController(StateControllerBase& owner);
    void InitEnemyStateController(StateControllerBase& owner);
    void InitStateType(StatesEnum kind) { stateType = kind; }
    void SetNextState(StateBase& state) { nextState = state; }
    void ReinitMarkers(SharedMarkers area) { areaList = std::move(area); }

    StatesEnum StateType() const { return stateType; }
    void SetMyBandType(BandType value) { myBandType = value; }
    bool IsStateAvailable() const { return isStateAvailable; }
    void SetStateAvailable(bool value) { isStateAvailable = value; }
    /// Whether it has ever ended by itself.
    bool IsStateEnd() const { return isStateEnd; }

    /// Raised by every `MarkStateEnded`.
    Event<> OnStateEndedEvent;

protected:
    /// Adds the objects that this kind of state works with; the target follows them.
    virtual void AddCollaborators(StateData& /*newData*/) const {}

    /// Asks the controller for a new choice, which may end this state before the call returns.
    void MarkStateEnded();
    /// The next state's answer, or this state when it is the last.
    StateBase& CheckNextState();

    /// Leaves `target` as it is when nothing suits.
    template <class Marker>
    void RecalculatNearestTarget(Ref<Marker>& target) const {
        if (const auto nearest = NearestTarget()) target = nearest.template As<Marker>();
    }
    /// Does nothing when nothing suits; otherwise `callback` runs, whether or not the target changed.
    void RecalculatNearestEnemy(Ref<CharacterInteractableObjectMarker>& target, const Action& callback = {}) const;
    Ref<ItemInteractableObjectMarker> RecalculateFreeTrashCan() const;
    Ref<ItemInteractableObjectMarker> RecalculateRandomTrashCan() const;

    /// Throws for an index outside the data and for an object of another type.
    template <class T>
    static Ref<T> ConvertData(const StateData& from, int index) {
        Tracked* object = from.SendData().at(index).object.Get();
        return object ? &dynamic_cast<T&>(*object) : nullptr;
    }

    /// The markers of its zone, suitable or not.
    const MarkerList& AreaList() const { return *areaList; }
    BandType MyBandType() const { return myBandType; }
    StateControllerBase& Controller() const { return *controller; }

    /// Packed by the last choice that answered this state.
    std::optional<StateData> data;

private:
    /// The usable markers of its zone that suit it, in the zone's order.
    MarkerList SuitableTargets() const;
    void SiftList(MarkerList& targetList) const;
    bool Suits(const InteractableObjectMarkerBase& marker) const;
    bool IsHostile(BandType band) const;
    void SortByDistance(MarkerList& targetList) const;
    Ref<InteractableObjectMarkerBase> NearestTarget() const;
    void AddData(const MarkerList& targetList);
    void AddTarget(const Ref<InteractableObjectMarkerBase>& target);
    void CheckInDataCorrect() const;

    bool isStateEnd = false;
    bool isStateAvailable = false;
    SharedMarkers areaList = std::make_shared<MarkerList>();
    Ref<StateBase> nextState;
    Ref<StateControllerBase> controller;
    StateDataCheckType checkType = StateDataCheckType::Character;
    BandType myBandType = BandType::None;
    bool isPlayerState = false;
    StatesEnum stateType = StatesEnum::Idle;
    Ref<BandData> bandData;
};

}  // namespace scrap
