/*
 * Carries the player from a hit to recovery, or through death to respawn, as coroutines. Each hit
 * restarts a countdown to slow healing, while an endless loop watches for a fall out of the world.
 * A lethal hit and a fall both end in Death(), which starts one sequence that takes control away
 * and gives it back after the respawn. The deathProcess flag spans that sequence, so the fall
 * check does not start it again.
 */
#include "engine/platform/Haptics.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/panels/FadeUIController.h"
#include "framework/registry/Coroutines.h"
#include "player/body/RagdollEnabler.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "world/camera/CameraController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

constexpr float regenerationDelay = 5;
constexpr float secondsPerHitPoint = 0.1f;
constexpr float fallCheckPeriod = 1;
constexpr float deadlyHeight = -3;
constexpr float collapseTime = 0.5f;
constexpr float fadeTime = 0.5f;
/// From the start of the fade.
constexpr float respawnDelay = 1;

}  // namespace

void PlayerController::StartLifeCycle() {
    playerDamagable->OnDeath.Subscribe(this, &PlayerController::Damagable_OnDeath);
    playerDamagable->OnDamage.Subscribe(this, &PlayerController::Damagable_OnDamage);
    StartRoutine(WatchForFall());
}

void PlayerController::Damagable_OnDamage() {
    Haptics::Pulse(HapticType::Medium);
    Coroutines::StopRoutine(regenerationRoutine);
    regenerationRoutine = Coroutines::StartRoutine(Regenerate());
}

// Heals 10 points a second after 5 seconds without a hit, so 30 missing points are back after
// about 8 seconds.
Routine PlayerController::Regenerate() {
    co_await Seconds(regenerationDelay);
    while (playerDamagable->CurHPCount < playerDamagable->MaxHP) {
        playerDamagable->Regeneration(1);
        co_await Seconds(secondsPerHitPoint);
    }
}

Routine PlayerController::WatchForFall() {
    while (true) {
        co_await Seconds(fallCheckPeriod);
        if (Position().y < deadlyHeight && !deathProcess) Death();
    }
}

void PlayerController::Damagable_OnDeath() {
    Haptics::Pulse(HapticType::Failure);
    // A hit on a corpse raises this event again, so a sequence already under way is stopped first.
    // Two of them would respawn the player twice.
    deathRoutine.Stop();
    Death();
}

RoutineHandle PlayerController::Death() {
    deathRoutine = StartRoutine(DieAndRespawn());
    return deathRoutine;
}

Routine PlayerController::DieAndRespawn() {
    deathProcess = true;
    OnDeath();
    PlayerAIControll(false);
    ragdollEnabler->EnableRagdoll();
    co_await Seconds(collapseTime);

    Singleton::GetSingleton<FadeUIController>().FadeIn(fadeTime);
    co_await Seconds(respawnDelay);

    // Must come before Respawn(), which moves the player away from the place of death.
    Singleton::GetSingleton<AnalyticsController>().PlayerDeath(sceneController->GetClosestTile(Position()));
    Respawn();
    Singleton::GetSingleton<FadeUIController>().FadeOut(fadeTime);
    deathProcess = false;
}

void PlayerController::Respawn() {
    TeleportPlayer(ClosestSpawnPoint() + Axis::up);
    cameraController->SetState(CameraStates::PlayerFollow);
    OnRespawn();
    ragdollEnabler->DisableRagdoll();
    PlayerAIControll(true);
    // Regeneration() clamps to the maximum, so infinity fills the hit points whatever the maximum
    // is.
    playerDamagable->Regeneration(infinity);
}

}  // namespace scrap
