#pragma once

#include <array>

#include "framework/states/DetectionArea.h"
#include "player/body/BandType.h"
#include "world/buildup/DropInPart.h"

namespace scrap {

class AIEnemyMoveController;
class AIEnemyStateController;
class CharacterAnimationController;
class CharacterInteractableObjectMarker;
class CharacterStats;
class CharactersWeaponController;
class Collider;
class Damagable;
class InventoryDataHolder;
class RagdollEnabler;

/// The body of an enemy, a bystander, a worker or a raider: its zones, band, hit points, death and return.
/// It waits switched off until its tile reveals it or an order switches it on.
class AICharacterController : public DropInPart {
public:
    using Enemies = std::vector<Ref<CharacterInteractableObjectMarker>>;
    using MarkerEvent = Event<InteractableObjectMarkerBase&>;

    static void Describe(Fields<AICharacterController>& fields);

    /// Sets it up, the first time only.
    virtual void Initialization();

    void DestroyPartImmediatly() override;
    void BuildPartsImmediatly() override;

    /// Switches its agent, marker, collider, zones and choices.
    void EnemyComponentsControll(bool isOn);
    /// Switches only its choices.
    void EnemyAIControll(bool isOn);
    /// Has the zones report anew what is inside them.
    void ReloadInteractableAreas();

    void Warp(Vector3 position);
    void AddForce(Vector3 direction, float force);
    /// A living character ignores it.
    void Respawn(Vector3 position);
    void ChangeBandType(BandType band);
    void ReinitStats(scrap::CharacterStats& stats);

    /// Makes it a neutral collector of the trash among `objects`, a region's live list.
    void Hire(SharedMarkers objects);
    /// Readies a raider, who appears half a second later.
    void PrepareAttackRegion();
    /// Makes a worker forget its region's objects until it is hired again.
    void PrepareAllyAttackingRegion();
    void StartAttackRegion(const Enemies& enemies);

    bool IsDeath() const { return isDeath; }
    BandType Band() const { return bandType; }

    Ref<scrap::CharacterStats> characterStats;
    Ref<InteractableAreaHelper> CharacterPatrulArea;
    float stanTime = 0.1f;

    // Its parts, found on its own object and below.
    Ref<AIEnemyStateController> aIEnemyStateController;
    Ref<AIEnemyMoveController> aIEnemyMoveController;
    Ref<CharacterAnimationController> animationController;
    Ref<CharactersWeaponController> characterWeaponController;
    Ref<Damagable> damagable;
    Ref<CharacterInteractableObjectMarker> myInteractableObject;
    Ref<InventoryDataHolder> inventoryDataHolder;

    DetectionArea itemAreaObjects;
    DetectionArea melleeAreaObjects;
    DetectionArea rangeAreaObjects;
    DetectionArea lookAreaObjects;

    MarkerEvent& OnEnterInItemsArea = itemAreaObjects.OnEnter;
    MarkerEvent& OnEnterInMelleeArea = melleeAreaObjects.OnEnter;
    MarkerEvent& OnEnterInRangeArea = rangeAreaObjects.OnEnter;
    MarkerEvent& OnEnterInLookArea = lookAreaObjects.OnEnter;
    MarkerEvent& OnExitInItemsArea = itemAreaObjects.OnExit;
    MarkerEvent& OnExitInMelleeArea = melleeAreaObjects.OnExit;
    MarkerEvent& OnExitInRangeArea = rangeAreaObjects.OnExit;
    MarkerEvent& OnExitInLookArea = lookAreaObjects.OnExit;
    Event<> OnDeath;
    Event<> OnRespawn;

protected:
    void Validate() override;
    void Start() override;
    void SetUsable(bool isUsable) override;
    BuildPieces::Pace DropPace() const override { return BuildPieces::Pace::AwaitLandings; }

    Ref<Object> model;
    bool inited = false;

private:
    std::array<DetectionArea*, 4> Areas();
    void ResetHitPoints();
    void Die();
    void RestartAreaRefresh();

    Routine RefreshAreasForEver();
    Routine RefreshAreas();
    Routine SlideBack();
    Routine AppearSoon();

    BandType bandType = BandType::AllEnemy;
    float mass = 80;
    Ref<InteractableAreaHelper> itemArea;
    Ref<InteractableAreaHelper> melleeArea;
    Ref<InteractableAreaHelper> rangeArea;
    Ref<InteractableAreaHelper> lookArea;
    Ref<RagdollEnabler> ragdollEnabler;
    Ref<Collider> characterMainCollider;

    Vector3 impact{0};
    RoutineHandle forceRoutine;
    RoutineHandle reloadAreasRoutine;
    Tween colliderOffCall;
    bool isDeath = false;
};

}  // namespace scrap
