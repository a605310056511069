/*
 * Passes the wishes of the AI states on to the navigation agent and feeds the agent's real speed
 * back to the animation. Initialization must run while the agent still has its full speed, because
 * both walking speeds are derived from it.
 */
#include "characters/ai/AIEnemyMoveController.h"

#include "engine/nav/NavAgent.h"
#include "framework/common/Extensions.h"
#include "player/body/CharacterAnimationController.h"

namespace scrap {

namespace {

constexpr float patrolSlowdown = 3.5f;
constexpr int avoidancePriorities = 99;

}  // namespace

REGISTER_TYPE(AIEnemyMoveController);

void AIEnemyMoveController::Validate() { navMeshAgent = GetObject().RequireComponent<NavAgent>(); }

void AIEnemyMoveController::OnCreate() { navMeshAgent->avoidancePriority = Random().Range(0, avoidancePriorities); }

void AIEnemyMoveController::Initialization(CharacterAnimationController& animation) {
    characterAnimation = animation;
    startSpeed = navMeshAgent->speed;
    // A full speed of 3.5 gives a patrol speed of 1.
    patrolSpeed = startSpeed / patrolSlowdown;
    SetCanMove(true);
}

void AIEnemyMoveController::Update() {
    // Frames may pass before Initialization hands over the animation.
    if (!characterAnimation) return;
    // Standing gives 0, full speed 1 and patrolling about 0.29. Height is left out, so climbing
    // does not quicken the legs.
    characterAnimation->SetPlayerSpeed(InverseLerp(0, startSpeed, Length(Flattened(navMeshAgent->Velocity()))));
}

bool AIEnemyMoveController::IsCanMove() const { return !navMeshAgent->IsStopped(); }

void AIEnemyMoveController::SetCanMove(bool value) {
    // A wish made off the mesh is not remembered, so it has to be repeated once the agent stands
    // on it.
    if (IsOnNavMesh(*navMeshAgent)) navMeshAgent->SetStopped(!value);
}

void AIEnemyMoveController::SetDestanation(Vector3 point) {
    if (IsOnNavMesh(*navMeshAgent)) navMeshAgent->SetDestination(point);
}

void AIEnemyMoveController::SetPatrolSpeed() { navMeshAgent->speed = patrolSpeed; }
void AIEnemyMoveController::SetDefaultSpeed() { navMeshAgent->speed = startSpeed; }

}  // namespace scrap
