/*
 * Four of the AI's states: one stands still, one strolls within an area, one chases a hostile
 * character and one waits out a hit. StartState prepares the animation and the agent, then hands
 * any waiting or repeated work to coroutines through Run, which the base StateEnd stops. What a
 * state changes on the agent beyond that, such as speed or priority, its own StateEnd puts back.
 */
#include "characters/states/EnemyMoveStates.h"

#include "characters/ai/AICharacterController.h"
#include "characters/ai/AIEnemyMoveController.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "framework/common/Extensions.h"
#include "player/body/CharacterAnimationController.h"

namespace scrap {

namespace {

const Vector2 patrolPause{1, 5};
constexpr int patrolPointTries = 50;
constexpr float patrolPointSearch = 50;
constexpr int patrolPriority = 0;
constexpr int usualPriority = 50;
constexpr float pursuitPeriod = 0.5f;

}  // namespace

TypeList EnemyIdleState::GetStateNeedInDataTypes() const {
    return TypesOf<CharacterAnimationController, AIEnemyMoveController>();
}

void EnemyIdleState::StartState() {
    ShowRun();
    Animation().ChangeAnimToRandom(AnimationKeys::Idle);
    Mover().SetCanMove(false);
}

// Calls EnemyState directly and passes over EnemyWalkingState::StateEnd, which would switch
// movement off again right after it was allowed here.
void EnemyIdleState::StateEnd(const Action& OnEnded) {
    Mover().SetCanMove(true);
    EnemyState::StateEnd(OnEnded);
}

TypeList EnemyPatrullState::GetStateNeedInDataTypes() const {
    return TypesOf<CharacterAnimationController, AIEnemyMoveController, InteractableAreaHelper>();
}

// StartState is what fills runArea, so until the first start this check hands over to the next
// state.
StateBase& EnemyPatrullState::CheckStateCanStart() { return runArea ? *this : CheckNextState(); }

void EnemyPatrullState::StartState() {
    runArea = Body().CharacterPatrulArea;
    SetOff();
    Mover().navMeshAgent->avoidancePriority = patrolPriority;
    Mover().SetPatrolSpeed();
    Run(Patrol());
}

void EnemyPatrullState::StateEnd(const Action& OnEnded) {
    Mover().navMeshAgent->avoidancePriority = usualPriority;
    Mover().SetDefaultSpeed();
    EnemyState::StateEnd(OnEnded);
}

Routine EnemyPatrullState::Patrol() {
    while (true) {
        Mover().SetDestanation(PickPoint());
        // The wait comes before the test, so arrival at the previous point is not tested in the
        // frame that sets the new one.
        do {
            co_await NextFrame();
        } while (!HasArrived());
        co_await Seconds(GetRandom(patrolPause));
    }
}

Vector3 EnemyPatrullState::PickPoint() const {
    for (int attempt = 0; attempt < patrolPointTries; ++attempt) {
        Log::Info(Format("Run area {0}", runArea->GetObject().Name()));
        if (const auto point = Navigation::Sample(runArea->GetPointInArea(), patrolPointSearch)) return *point;
    }
    // Reached when all 50 samples found no walkable point; the area's own position is not sampled.
    return runArea->Position();
}

TypeList EnemyRunState::GetStateNeedInDataTypes() const {
    return TypesOf<CharacterAnimationController, AIEnemyMoveController, CharacterInteractableObjectMarker>();
}

void EnemyRunState::StartState() {
    target = data->Get<CharacterInteractableObjectMarker>();
    SetOff();
    // Pursue aims anew every half second; this one does so in any frame in which the agent has
    // arrived, so it need not stand waiting for the next turn. Both share target, so a replacement
    // found by one serves the other.
    Run(RenewOnArrival());
    Run(Pursue());
}

Routine EnemyRunState::RenewOnArrival() {
    while (KeepEnemy(target)) {
        if (HasArrived()) Mover().SetDestanation(target->Position());
        co_await NextFrame();
    }
}

Routine EnemyRunState::Pursue() {
    while (KeepEnemy(target)) {
        Mover().SetDestanation(target->Position());
        co_await Seconds(pursuitPeriod);
    }
}

Routine EnemyStanState::WaitItOut() {
    co_await Seconds(Body().stanTime);
    // Comes before the end is marked, so that a check made from then on passes over this state.
    SetStateAvailable(false);
    MarkStateEnded();
}

}  // namespace scrap
