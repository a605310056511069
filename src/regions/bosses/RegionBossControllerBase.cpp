/*
 * Drives a boss through events, two flags and one action routine. Area events and the refresh
 * routine keep `bossAreaObjects` and set `isNeedCalculateAction`; `Update` then calls `Decide`,
 * provided `isCanCalculateState` is open. With a foe in the area `Decide` closes that gate and
 * starts `ChaseAndStrike`, which opens it again at its end and asks for the next decision. Without
 * one the boss runs home. The events of the build-up part switch the agent and the area off and
 * on, and death stops everything.
 */
#include "regions/bosses/RegionBossControllerBase.h"

#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/audio/Audio.h"
#include "engine/nav/NavAgent.h"
#include "framework/common/Extensions.h"
#include "framework/registry/Singleton.h"
#include "player/body/BandData.h"
#include "player/body/CharacterAnimationController.h"
#include "player/body/RagdollEnabler.h"
#include "player/health/Damagable.h"
#include "regions/bosses/RegionBossAttackBase.h"
#include "regions/bosses/RegionBossCharacterStats.h"
#include "world/buildup/BuilderPartKinds.h"

namespace scrap {
namespace {

constexpr float chaseStep = 0.5f;
constexpr float turnTime = 0.3f;
constexpr float areaRefreshPeriod = 1;
constexpr float regenerationDelay = 10;
constexpr float wakeDelay = 0.5f;
constexpr float firstLookTime = 0.1f;

}  // namespace

REGISTER_TYPE(RegionBossControllerBase);

void RegionBossControllerBase::Describe(Fields<RegionBossControllerBase>& fields) {
    FIELDS(myBandType, bossAttackType, bossArea, stats);
    INSPECT(IsDeath, target);
}

// Fills the references that `Describe` does not list. Five components must sit on the root, while
// the animation controller and the ragdoll are searched for in its children.
void RegionBossControllerBase::Validate() {
    const Object& root = GetObject();
    characterAnimationBuilderPart = root.RequireComponent<CharacterAnimationBuilderPart>();
    navMeshAgent = root.RequireComponent<NavAgent>();
    characterInteractableObjectMarker = root.RequireComponent<CharacterInteractableObjectMarker>();
    damagable = root.RequireComponent<Damagable>();
    characterCollider = root.RequireComponent<Collider>();
    characterAnimationController = root.GetComponentInChildren<CharacterAnimationController>();
    ragdollEnabler = root.GetComponentInChildren<RagdollEnabler>();
}

// Before any start hook, so that an introduction finds the real speed whichever of the two starts first.
void RegionBossControllerBase::OnCreate() { navMeshAgent->speed = stats->MoveSpeed(); }

void RegionBossControllerBase::Start() {
    bandData = Singleton::GetSingleton<BandData>();
    // Detached so that the area stays in place while the boss moves. As a child it would travel
    // along and the chase would have no bounds.
    bossArea->GetObject().SetParent(nullptr);
    // Marks the spot where the boss stood at the start, to which `Decide` sends it back.
    homePoint = Object::Create(GetObject().Name() + "HomePoint");
    homePoint->MoveToScene(GetObject().GetScene());
    homePoint->SetPosition(Position());

    // The pattern needs the band and the stats before `Update` can lead to a first attack.
    bossAttackType->Init(*this);
    characterInteractableObjectMarker->Initialization(myBandType);
    characterAnimationController->Initialization(GetObject());
    damagable->Initialization(this, myBandType, stats->Hp(), stats->Hp());

    bossArea->OnObjectAdd.Subscribe(this, &RegionBossControllerBase::Area_OnObjectAdd);
    bossArea->OnObjectRemove.Subscribe(this, &RegionBossControllerBase::Area_OnObjectRemove);
    damagable->OnDamage.Subscribe(this, &RegionBossControllerBase::Damagable_OnDamage);
    damagable->OnDeath.Subscribe(this, &RegionBossControllerBase::Damagable_OnDeath);
    CharacterAnimationBuilderPart& part = *characterAnimationBuilderPart;
    part.OnBuildImmediatlyEndEvent.Subscribe(this, &RegionBossControllerBase::Part_OnShownAtOnce);
    part.OnDestroyImmediatlyEndEvent.Subscribe(this, &RegionBossControllerBase::Part_OnHidden);
    part.OnBuildAnimationEndEvent.Subscribe(this, &RegionBossControllerBase::Part_OnRevealed);
    StartRoutine(RefreshArea());
}

void RegionBossControllerBase::Update() {
    if (IsDeath) return;
    const float speed = Length(Flattened(navMeshAgent->Velocity()));
    // Scales the ground speed to the stats' full speed: with a move speed of 4, moving at 3 gives
    // 0.75.
    characterAnimationController->SetPlayerSpeed(InverseLerp(0, stats->MoveSpeed(), speed));
    if (isNeedCalculateAction && isCanCalculateState) Decide();
}

// Chooses between chasing and going home. On the way home the gate stays open, so the next change
// in the area brings a new decision at once.
void RegionBossControllerBase::Decide() {
    // Cleared first, so that a change during the chase sets it again and `ChaseAndStrike` can
    // notice.
    isNeedCalculateAction = false;
    target = NearestFoe();
    if (!target) {
        RunTo(homePoint->Position());
        return;
    }
    isCanCalculateState = false;
    actionRoutine.Stop();
    actionRoutine = StartRoutine(ChaseAndStrike());
}

// Gives an empty reference if no enemy in the list can be interacted with. Of two equally near
// foes the earlier in the list wins.
Ref<InteractableObjectMarkerBase> RegionBossControllerBase::NearestFoe() const {
    Ref<InteractableObjectMarkerBase> nearest;
    float nearestDistance = infinity;
    for (const auto& marker : bossAreaObjects) {
        const auto* character = dynamic_cast<CharacterInteractableObjectMarker*>(marker.Get());
        if (!character || !character->IsCanInteractable()) continue;
        if (!bandData->IsEnemy(myBandType, character->bandType)) continue;
        // Squares are enough for comparing: 3 and 4 metres give 9 and 16, in the same order.
        const float distance = SqrDistance(Position(), character->Position());
        if (distance < nearestDistance) {
            nearest = marker;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Asked anew after each wait, because the target can vanish or stop being interactable in the
// meantime.
bool RegionBossControllerBase::HasTarget() const { return target && target->IsCanInteractable(); }

void RegionBossControllerBase::RunTo(Vector3 point) {
    characterAnimationController->SetAnimation(AnimationKeys::Run);
    navMeshAgent->SetStopped(false);
    navMeshAgent->SetDestination(point);
}

// Runs after the target in steps of `chaseStep` until it is in reach, strikes once and ends.
// Losing the target or a change in the area also ends it, and each of these ways out leads to the
// two flags at the bottom.
Routine RegionBossControllerBase::ChaseAndStrike() {
    co_await NextFrame();
    while (HasTarget()) {
        if (Distance(Position(), target->Position()) <= stats->attackRadius) {
            // From here on the strike is carried through, even if the target moves out of reach
            // during the turn.
            navMeshAgent->SetStopped(true);
            co_await GetObject().TweenLookAt(target->Position(), turnTime);
            co_await bossAttackType->Attack(*this);
            break;
        }
        RunTo(target->Position());
        co_await Seconds(chaseStep);
        // A newcomer may be nearer, so the choice is made again. The check follows the pause, so
        // the boss can take up to half a second to react.
        if (isNeedCalculateAction) break;
    }
    isCanCalculateState = true;
    // Makes the next `Update` decide again: another strike if a foe is still there, otherwise the
    // way home.
    isNeedCalculateAction = true;
}

void RegionBossControllerBase::Area_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    const bool isCharacter = dynamic_cast<CharacterInteractableObjectMarker*>(&marker) != nullptr;
    // The boss's own marker is kept out of the list, as are markers that are not characters.
    if (!isCharacter || &marker.GetObject() == &GetObject()) return;
    AddUnique(bossAreaObjects, Ref<InteractableObjectMarkerBase>(marker));
    isNeedCalculateAction = true;
}

void RegionBossControllerBase::Area_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    std::erase(bossAreaObjects, Ref<InteractableObjectMarkerBase>(marker));
    isNeedCalculateAction = true;
}

// A character that is destroyed or switched off leaves without an event.
Routine RegionBossControllerBase::RefreshArea() {
    while (true) {
        co_await Seconds(areaRefreshPeriod);
        const auto hasLeft = [this](const Ref<InteractableObjectMarkerBase>& marker) {
            return !marker || !bossArea->GetComponent<Collider>()->IsTouching(*marker->GetComponent<Collider>());
        };
        // A decision is asked for only if someone was dropped; otherwise each pass would cut a
        // chase short.
        if (std::erase_if(bossAreaObjects, hasLeft) > 0) isNeedCalculateAction = true;
    }
}

void RegionBossControllerBase::Damagable_OnDamage() {
    // Every hit stops the healing and starts the 10 second wait from the beginning.
    regenerationRoutine.Stop();
    // Damage can still be reported after death, and a dead boss must not heal.
    if (!IsDeath) regenerationRoutine = StartRoutine(Regenerate());
}

Routine RegionBossControllerBase::Regenerate() {
    co_await Seconds(regenerationDelay);
    // Heals in steps of one a frame until full, so the pace follows the frame rate.
    while (!IsDeath && damagable->CurHPCount < damagable->MaxHP) {
        damagable->Regeneration(1);
        co_await NextFrame();
    }
}

void RegionBossControllerBase::Damagable_OnDeath() {
    if (IsDeath) return;
    // Ends the chase, a strike under way, healing and the area refresh, and also a pending
    // wake-up, which would switch the agent on again.
    StopAllRoutines();
    // The turn towards the target is a tween on the object, which is stopped separately.
    GetObject().KillTweens();
    ragdollEnabler->EnableRagdoll();
    characterInteractableObjectMarker->SetInteractabe(false);
    SetInactive(*bossAttackType);
    characterCollider->SetEnabled(false);
    navMeshAgent->SetEnabled(false);
    // Set before `OnDeath` is raised, so listeners already see the boss as dead.
    IsDeath = true;
    Audio::Play("sounds/boss-down");
    OnDeath();
}

void RegionBossControllerBase::Part_OnShownAtOnce() {
    // Without this check a dead boss would become interactable again when its part is shown.
    if (IsDeath) return;
    characterInteractableObjectMarker->SetInteractabe(true);
    SetActive(*bossArea);
    StartRoutine(WakeAfterLoad());
}

Routine RegionBossControllerBase::WakeAfterLoad() {
    co_await Seconds(wakeDelay);
    navMeshAgent->SetEnabled(true);
    // The gate stays shut while a chase is under way, since the chase opens it itself when it
    // ends.
    isCanCalculateState = !actionRoutine;
}

void RegionBossControllerBase::Part_OnHidden() {
    navMeshAgent->SetEnabled(false);
    characterInteractableObjectMarker->SetInteractabe(false);
    SetInactive(*bossArea);
}

// Switches the area off and forgets who was in it, so that `WakeAfterReveal` starts from a fresh
// list.
void RegionBossControllerBase::Part_OnRevealed() {
    if (IsDeath) return;
    characterInteractableObjectMarker->SetInteractabe(true);
    SetInactive(*bossArea);
    bossAreaObjects.clear();
    StartRoutine(WakeAfterReveal());
}

Routine RegionBossControllerBase::WakeAfterReveal() {
    co_await Seconds(wakeDelay);
    SetActive(*bossArea);
    // Gives the area time to report who is inside before the first decision. The agent thus wakes
    // 0.6 seconds after the reveal.
    co_await Seconds(firstLookTime);
    navMeshAgent->SetEnabled(true);
    isCanCalculateState = !actionRoutine;
    isNeedCalculateAction = true;
}

}  // namespace scrap
