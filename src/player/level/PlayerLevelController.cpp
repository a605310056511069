/*
 * Adds experience to the level data and answers its level-ups with a cheer and, with upgrades
 * enabled, a choice. OnLevelUpAnimation() notes the owed choice and passes the level to
 * PresentInTurn(), which starts Present() or queues the level. Present() leads to
 * CompleteLevelUpProcess(), directly or through the callback it gives the UI, and that starts the
 * next waiting level or returns control to the player.
 */
#include "player/level/PlayerLevelController.h"

#include "economy/modifiers/Modifiers.h"
#include "engine/scene/Pool.h"
#include "framework/hub/UIController.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/level/PlayerLevelData.h"
#include "player/states/PlayerStateController.h"
#include "world/camera/CameraController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

constexpr float cheerDelay = 0.1f;
constexpr float cheerTime = 1.8f;
constexpr float turnTime = 0.5f;
constexpr float particleLifetime = 5;
constexpr int upperBodyLayer = 1;

}  // namespace

REGISTER_TYPE(PlayerLevelController);

void PlayerLevelController::Describe(Fields<PlayerLevelController>& fields) {
    FIELDS(playerLevelData, onLevelUpParticle);
    INSPECT(PlayerLevel, PlayerXP);
}

void PlayerLevelController::OnCreate() { playerLevelData->Load(); }

void PlayerLevelController::OnDestroy() { playerLevelData->Clear(); }

void PlayerLevelController::Initialization(PlayerController& player) {
    playerController = player;
    playerLevelData->OnLevelUp.Subscribe(this, &PlayerLevelController::Data_OnLevelUp);
    Singleton::GetSingleton<SceneController>().OnLoadingScreenHide.Subscribe(
        this, &PlayerLevelController::SceneController_OnLoadingScreenHide);
}

int PlayerLevelController::PlayerLevel() const { return playerLevelData->PlayerLevel(); }

float PlayerLevelController::PlayerXP() const { return playerLevelData->PlayerXP(); }

void PlayerLevelController::AddXP(float xp) {
    playerLevelData->AddXP(xp);
    // Level-up listeners run inside the call above, so the save comes after them.
    playerLevelData->Save();
}

void PlayerLevelController::Data_OnLevelUp() {
    OnLevelUpAnimation(true);
    OnLevelUp();
}

/// A choice that the last run earned and never saw made is offered again once the player can see the game.
void PlayerLevelController::SceneController_OnLoadingScreenHide() {
    // The first time the loading screen hides uses up the offer, even with upgrades disabled.
    // Later level-ups are presented by OnLevelUpAnimation().
    if (std::exchange(hasOfferedOwedChoices, true) || !UpgradesEnabled()) return;
    // The list is copied so that changes to the owed choices cannot disturb the loop. With 2, 3
    // and 5 owed, 2 starts and the others wait.
    for (const int level : std::vector(playerController->modifiers->OwedChoices())) PresentInTurn(level);
}

bool PlayerLevelController::UpgradesEnabled() const { return playerController->modifiers->upgrades->UpgradesEnabled; }

RoutineHandle PlayerLevelController::OnLevelUpAnimation(bool isShowParticle) {
    if (isShowParticle && onLevelUpParticle) {
        Pool::Despawn(Pool::Spawn(onLevelUpParticle, Position(), GetObject().Rotation()), particleLifetime);
    }
    // Listeners of a level-up still see the level before it.
    const int level = playerLevelData->CalculateLevel();
    // Noted before the cheer, so that a run that ends before the choice is made still leaves it
    // owed.
    if (UpgradesEnabled()) playerController->modifiers->OweChoice(level);
    return PresentInTurn(level);
}

RoutineHandle PlayerLevelController::PresentInTurn(int level) {
    // Present() finishes once it has called the UI, so from then on isAwaitingChoice alone holds
    // the next level back.
    if (presentation || isAwaitingChoice) {
        waitingLevels.push_back(level);
        return {};
    }
    presentation = StartRoutine(Present(level));
    return presentation;
}

Routine PlayerLevelController::Present(int level) {
    playerController->PlayerAIControll(false);
    co_await Seconds(cheerDelay);
    Cheer();
    co_await Seconds(cheerTime);

    if (UpgradesEnabled()) {
        // Set before the UI is called: if the callback came at once, setting it afterwards would
        // leave it on and block the levels that follow.
        isAwaitingChoice = true;
        const Action complete(this, &PlayerLevelController::CompleteLevelUpProcess);
        Singleton::GetSingleton<UIController>().InvokeOnLevelUpAnimationEnd(level, complete);
    } else {
        CompleteLevelUpProcess();
    }
}

void PlayerLevelController::Cheer() {
    playerController->playerCharacterStateHolder->SetState(StatesEnum::Idle, 0);
    playerController->animationController->SetBodyLookTarget(nullptr);
    playerController->animationController->SetAnimation(AnimationKeys::LevelUp);
    playerController->TurnToCamera(turnTime);
    Singleton::GetSingleton<CameraController>().SetState(CameraStates::NewWeapon);
}

void PlayerLevelController::CompleteLevelUpProcess() {
    isAwaitingChoice = false;
    if (!waitingLevels.empty()) {
        const int level = waitingLevels.front();
        waitingLevels.erase(waitingLevels.begin());
        // Started directly because, without upgrades, this runs inside a Present() that is not
        // over yet, and PresentInTurn() would put the level back in the queue. Control stays with
        // the presentation until the last level is done.
        presentation = StartRoutine(Present(level));
        return;
    }
    // From here on the camera, animation and control that Present() and Cheer() took over are
    // given back.
    Singleton::GetSingleton<CameraController>().SetState(CameraStates::PlayerFollow);
    playerController->animationController->SetLayerWeight(upperBodyLayer, 0);
    playerController->animationController->SetAnimation(AnimationKeys::Run);
    playerController->PlayerAIControll(true);
}

}  // namespace scrap
