#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CharacterAnimationController;
class NavAgent;

/// Walks an AI character over the navigation mesh, and keeps its legs in step.
class AIEnemyMoveController : public Component {
public:
    void Initialization(CharacterAnimationController& animation);

    bool IsCanMove() const;
    /// This and the destination count only while the agent stands on the mesh.
    void SetCanMove(bool value);
    void SetDestanation(Vector3 point);
    void SetPatrolSpeed();
    void SetDefaultSpeed();

    Ref<NavAgent> navMeshAgent;

private:
    void Validate() override;
    void OnCreate() override;
    void Update() override;

    Ref<CharacterAnimationController> characterAnimation;
    float startSpeed = 0;
    float patrolSpeed = 0;
};

}  // namespace scrap
