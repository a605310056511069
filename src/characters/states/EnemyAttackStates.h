#pragma once

#include "characters/states/EnemyState.h"

namespace scrap {

class RangeWeaponModel;

/// Base of the two fighting states, whose zones take the weapons' reach whenever the chain asks.
class EnemyAttackState : public EnemyHandsState {
public:
    StateBase& CheckStateCanStart() override;

protected:
    Ref<CharacterInteractableObjectMarker> target;
};

/// Swings at a hostile character in reach. The clip times the hits.
class EnemyMelleeAttackState : public EnemyAttackState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void StartState() override;

private:
    Routine Attack();
    void AnimCatcher_OnMelleeAttackStartEvent();
    void AnimCatcher_OnMelleeAttackEvent();
    void AnimCatcher_OnMelleeAttackEndEvent();
};

/// Shoots at the nearest hostile character in range, and needs no ammunition.
class EnemyRangeAttackState : public EnemyAttackState {
public:
    TypeList GetStateNeedInDataTypes() const override { return {}; }
    void StartState() override;
    void StateEnd(const Action& OnEnded) override;

private:
    Routine Attack();
    void AnimCatcher_OnRangeAttackStartEvent();
    void AnimCatcher_OnRangeAttackEvent();
    void Shoot();

    Ref<RangeWeaponModel> rangeWeaponModel;
};

}  // namespace scrap
