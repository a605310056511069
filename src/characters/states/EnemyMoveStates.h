#pragma once

#include "characters/states/EnemyState.h"

namespace scrap {

/// Stands about until the chain finds something better.
class EnemyIdleState : public EnemyWalkingState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void StartState() override;
    void StateEnd(const Action& OnEnded) override;
};

/// Strolls from point to point of its area. It can first start only as the last of its chain.
class EnemyPatrullState : public EnemyWalkingState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    StateBase& CheckStateCanStart() override;
    void StartState() override;
    void StateEnd(const Action& OnEnded) override;

private:
    Routine Patrol();
    Vector3 PickPoint() const;

    Ref<InteractableAreaHelper> runArea;
};

/// Runs after a hostile character.
class EnemyRunState : public EnemyWalkingState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void StartState() override;

private:
    Routine RenewOnArrival();
    Routine Pursue();

    Ref<CharacterInteractableObjectMarker> target;
};

/// The short pause after a hit.
class EnemyStanState : public EnemyState {
public:
    TypeList GetStateNeedInDataTypes() const override { return {}; }
    StateBase& CheckStateCanStart() override { return IsStateAvailable() ? *this : CheckNextState(); }
    void StartState() override { Run(WaitItOut()); }

private:
    Routine WaitItOut();
};

}  // namespace scrap
