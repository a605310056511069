#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class AICharacterController;
class VisibleChecker;

/// Brings the character below it back some time after its death, once neither it nor this place is on screen.
class EnemySpawner : public Component {
public:
    static void Describe(Fields<EnemySpawner>& fields);

private:
    void Validate() override;
    void Start() override { Initialization(); }

    void Initialization();
    void Character_OnDeath();
    Routine RespawnUnseen();

    float spawnTimeout = 30;
    Ref<AICharacterController> character;
    Ref<VisibleChecker> spawnPointVisibleChecker;
    Ref<VisibleChecker> characterVisibleChecker;
    RoutineHandle spawnRoutine;
};

}  // namespace scrap
