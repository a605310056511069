#pragma once

#include "player/states/PlayerState.h"

namespace scrap {

class WeaponModelBase;

/// The player holds a new weapon up to the camera. It runs only when forced, and then once.
class PlayerNewWeaponState : public PlayerState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    StateBase& CheckStateCanStart() override;
    void StartState() override;
    void StateEnd(const Action& OnEnded) override;

private:
    void AddCollaborators(StateData& newData) const override;
    Routine Present();
    WeaponModelBase& TakeWeaponModel() const;
    Routine KeepEffectOn(Ref<WeaponModelBase> weapon);
    void ShrinkEffect();
    void ReturnToPlay() const;

    RoutineHandle stateRoutine;
    Ref<Object> newWeaponVfx;
    /// Of this showing: whether it ran to its end, or was cut short by another state.
    bool isPresented = false;
};

}  // namespace scrap
