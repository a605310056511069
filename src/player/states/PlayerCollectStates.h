#pragma once

#include "player/body/AnimationKeys.h"
#include "player/states/PlayerState.h"

namespace scrap {

class AnimCatcher;
class DamagableInteractableObjectMarker;

/// What gathering has in common: a looping clip whose event hits the target.
class PlayerGatherState : public PlayerState {
public:
    void StateEnd(const Action& OnEnded) override;

protected:
    /// Listens to the clip's hit event and runs `work`, both until the state ends.
    void BeginWork(Routine work);
    /// Plays `clip` and keeps facing the nearest usable target, until none is left.
    Routine CollectWith(AnimationKeys clip);
    bool IsTargetUsable() const;
    /// False when the target is gone.
    bool HitTarget(float damage) const;
    float CollectDamage() const;

    Ref<DamagableInteractableObjectMarker> target;

private:
    virtual Event<>& HitEvent(AnimCatcher& catcher) const = 0;
    virtual void OnHit() = 0;

    RoutineHandle stateRoutine;
};

/// Empties trash cans by hand.
class PlayerItemsCollectState : public PlayerGatherState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void StartState() override;

private:
    void AddCollaborators(StateData& newData) const override;
    Event<>& HitEvent(AnimCatcher& catcher) const override;
    void OnHit() override;
};

/// Fishes trash out of the water.
class PlayerWaterItemsCollectState : public PlayerGatherState {
public:
    TypeList GetStateNeedInDataTypes() const override { return {}; }
    StateBase& CheckStateCanStart() override;
    void StartState() override;
    void StateEnd(const Action& OnEnded) override;

private:
    Event<>& HitEvent(AnimCatcher& catcher) const override;
    void OnHit() override { HitTarget(CollectDamage()); }
    /// Usable or not.
    Ref<DamagableInteractableObjectMarker> FirstWaterItem() const;
};

/// Digs up dropped clothes.
class PlayerCollectInGroundState : public PlayerGatherState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void StartState() override;

private:
    void AddCollaborators(StateData& newData) const override;
    Event<>& HitEvent(AnimCatcher& catcher) const override;
    void OnHit() override;
    Routine Dig();
};

}  // namespace scrap
