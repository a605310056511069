/*
 * Respawns a character after its death. The death event starts a routine that waits spawnTimeout
 * seconds, then polls two visibility checkers frame by frame, and brings the character back at the
 * spawn point only when the camera sees neither the body nor that point.
 */
#include "characters/ai/EnemySpawner.h"

#include "characters/ai/AICharacterController.h"
#include "engine/render/Renderer.h"
#include "framework/quality/VisibleChecker.h"
#include "framework/registry/Coroutines.h"

namespace scrap {

REGISTER_TYPE(EnemySpawner);

void EnemySpawner::Describe(Fields<EnemySpawner>& fields) { FIELDS(spawnTimeout, character); }

void EnemySpawner::Validate() {
    if (!character) character = GetObject().GetComponentInChildren<AICharacterController>();
}

void EnemySpawner::Initialization() {
    // A character with no clothes left to lose removes itself as its location loads.
    if (!character) return;
    spawnPointVisibleChecker = Object::Create("EnemySpawnpoint", &GetObject()).AddComponent<VisibleChecker>();
    Object& body = character->GetObject().GetComponentInChildren<Renderer>()->GetObject();
    characterVisibleChecker = body.AddComponent<VisibleChecker>();
    character->OnDeath.Subscribe(this, &EnemySpawner::Character_OnDeath);
}

void EnemySpawner::Character_OnDeath() {
    // A further death restarts the full wait, so that no second respawn is pending beside the
    // first.
    Coroutines::StopRoutine(spawnRoutine);
    spawnRoutine = Coroutines::StartRoutine(RespawnUnseen());
}

Routine EnemySpawner::RespawnUnseen() {
    co_await Seconds(spawnTimeout);
    // The character is tested on each pass and again after the loop, because it may be destroyed
    // while the routine is suspended.
    while (character &&
           (spawnPointVisibleChecker->IsVisibleInCamera() || characterVisibleChecker->IsVisibleInCamera())) {
        co_await NextFrame();
    }
    if (character) character->Respawn(spawnPointVisibleChecker->Position());
}

}  // namespace scrap
