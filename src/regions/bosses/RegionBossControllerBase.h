/*
 * Holds the state of one region boss that its event handlers, its update and its routines share.
 * The public part is what attack patterns and outside listeners use; the rest is changed only by
 * the boss itself.
 */
#pragma once

#include "economy/zones/InteractableObjectMarkerBase.h"
#include "player/body/BandType.h"

namespace scrap {

class BandData;
class CharacterAnimationBuilderPart;
class CharacterAnimationController;
class CharacterInteractableObjectMarker;
class Collider;
class Damagable;
class InteractableAreaHelper;
class NavAgent;
class RagdollEnabler;
class RegionBossAttackBase;
class RegionBossCharacterStats;

/// A region's defender: it chases the nearest foe inside its area, strikes with its one pattern, and walks home
/// and heals when it is left alone.
class RegionBossControllerBase : public Component {
public:
    static void Describe(Fields<RegionBossControllerBase>& fields);

    // Raised once, when the boss dies, after `IsDeath` is set.
    Event<> OnDeath;
    // Never reset by this class, and checked before the boss moves, heals or wakes.
    bool IsDeath = false;

    // Passed on to the marker, the health and the attack pattern at the start, so a later change
    // here does not reach them.
    BandType myBandType = BandType::Region_Suburbs;
    Ref<NavAgent> navMeshAgent;
    Ref<CharacterAnimationController> characterAnimationController;
    Ref<Collider> characterCollider;
    Ref<RegionBossCharacterStats> stats;
    /// The character that it is after, if any.
    Ref<InteractableObjectMarkerBase> target;

private:
    void Validate() override;
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void Area_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void Area_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void Damagable_OnDamage();
    void Damagable_OnDeath();
    void Part_OnShownAtOnce();
    void Part_OnHidden();
    void Part_OnRevealed();

    void Decide();
    Ref<InteractableObjectMarkerBase> NearestFoe() const;
    bool HasTarget() const;
    void RunTo(Vector3 point);
    Routine ChaseAndStrike();
    Routine RefreshArea();
    Routine Regenerate();
    Routine WakeAfterLoad();
    Routine WakeAfterReveal();

    Ref<RegionBossAttackBase> bossAttackType;
    Ref<InteractableAreaHelper> bossArea;
    Ref<CharacterAnimationBuilderPart> characterAnimationBuilderPart;
    Ref<CharacterInteractableObjectMarker> characterInteractableObjectMarker;
    Ref<Damagable> damagable;
    Ref<RagdollEnabler> ragdollEnabler;
    // Characters in the area, friends included, each once and without the boss itself.
    // `NearestFoe` does the sorting out.
    MarkerList bossAreaObjects;
    Ref<BandData> bandData;
    Ref<Object> homePoint;
    // Gate for `Decide`: shut from the start of a chase until its end.
    bool isCanCalculateState = true;
    // Request for a new decision. It waits while the gate is shut and makes a running chase break
    // off after its current step.
    bool isNeedCalculateAction = true;
    RoutineHandle actionRoutine;
    RoutineHandle regenerationRoutine;
};

}  // namespace scrap
