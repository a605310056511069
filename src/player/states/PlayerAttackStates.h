#pragma once

#include "player/states/PlayerState.h"

namespace scrap {

class MelleeWeaponStats;
class RangeWeaponModel;
class RangeWeaponStats;

/// What fighting has in common: a weapon in the hand, and the nearest enemy as the target.
class PlayerAttackState : public PlayerState {
public:
    TypeList GetStateNeedInDataTypes() const override { return {}; }
    void StateEnd(const Action& OnEnded) override;

protected:
    bool IsTargetUsable() const;
    void FaceTarget() const;
    /// With no enemy in the zone the old target stays.
    void Retarget();
    CharactersWeaponController& Weapons() const { return *Machine().playerWeaponController; }
    /// What the attack-damage modifier multiplies by.
    float DamageFactor() const;

    Ref<CharacterInteractableObjectMarker> target;
    RoutineHandle attackStateRoutine;
};

/// Strikes the nearest enemy in reach, at the hit event of the weapon's clip.
class PlayerMelleeAttackState : public PlayerAttackState {
public:
    void StartState() override;
    void StateEnd(const Action& OnEnded) override;

private:
    void AddCollaborators(StateData& newData) const override;
    Routine Attack();
    void AnimCatcher_OnAttackStart();
    void AnimCatcher_OnAttack();
    void AnimCatcher_OnAttackEnd();
    void HitTarget(const MelleeWeaponStats& weapon, Vector3 pushDirection) const;
    void HitArea(const MelleeWeaponStats& weapon, Vector3 pushDirection) const;
};

/// Shoots at the nearest enemy in range, while the player stands still and has ammunition.
class PlayerRangeAttackState : public PlayerAttackState {
public:
    StateBase& CheckStateCanStart() override;
    void StartState() override;
    void StateEnd(const Action& OnEnded) override;

    /// Does nothing without a target or ammunition.
    void Shoot();

private:
    Routine Attack();
    bool HasAmmunition(const RangeWeaponStats& gun) const;
    void AnimCatcher_OnAttackStart();
    void AnimCatcher_OnAttack();

    Ref<RangeWeaponModel> rangeWeaponModel;
};

}  // namespace scrap
