#pragma once

#include "economy/zones/DamagableMarkers.h"
#include "framework/states/StateBase.h"

namespace scrap {

class AICharacterController;
class AIEnemyMoveController;
class CharacterAnimationController;
class CharactersWeaponController;

/// Base of the AI's states. Their routines and their subscriptions to clip events end with them.
class EnemyState : public StateBase {
public:
    void StateEnd(const Action& OnEnded) override;

protected:
    AICharacterController& Body() const;
    CharacterAnimationController& Animation() const;
    AIEnemyMoveController& Mover() const;
    CharactersWeaponController& Weapons() const;

    /// Also safe for a routine whose first step ends the state.
    void Run(Routine routine) { Routines::Start(*this, std::move(routine)); }
    void ListenTo(Event<>& clipEvent, Action handler);

    /// Looks ahead and shows the walk, whose pace follows the agent.
    void ShowRun() const;
    /// Turns the upper body to the target's nearest look point.
    void SetLookBody(const DamagableInteractableObjectMarker& target) const;
    /// Usable, and still in this state's list.
    bool IsValidTarget(const Ref<InteractableObjectMarkerBase>& target) const;
    /// These replace a target that is no longer valid, and end the state when there is no other: then they give false.
    bool KeepEnemy(Ref<CharacterInteractableObjectMarker>& target);
    bool KeepTrashCan(Ref<ItemInteractableObjectMarker>& target);
    bool EndUnless(bool goesOn);

private:
    std::vector<Event<>*> clipEvents;
};

/// Base of the states that stand and use their hands, with a weapon or without.
class EnemyHandsState : public EnemyState {
protected:
    void AddCollaborators(StateData& newData) const override;
};

/// Base of the states that walk somewhere, and stop the agent as they end.
class EnemyWalkingState : public EnemyState {
public:
    void StateEnd(const Action& OnEnded) override;

protected:
    void AddCollaborators(StateData& newData) const override;

    void SetOff() const;
    bool HasArrived() const;
};

}  // namespace scrap
