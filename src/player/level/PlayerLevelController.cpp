#include "player/level/PlayerLevelController.h"

#include "economy/modifiers/Modifiers.h"
#include "engine/scene/Pool.h"
#include "framework/hub/UIController.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/level/PlayerLevelData.h"
#include "player/states/PlayerStateController.h"
#include "world/camera/CameraController.h"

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
}

int PlayerLevelController::PlayerLevel() const { return playerLevelData->PlayerLevel(); }

float PlayerLevelController::PlayerXP() const { return playerLevelData->PlayerXP(); }

void PlayerLevelController::AddXP(float xp) {
    playerLevelData->AddXP(xp);
    playerLevelData->Save();
}

void PlayerLevelController::Data_OnLevelUp() {
    OnLevelUpAnimation(true);
    OnLevelUp();
}

RoutineHandle PlayerLevelController::OnLevelUpAnimation(bool isShowParticle) {
    if (isShowParticle && onLevelUpParticle) {
        Pool::Despawn(Pool::Spawn(onLevelUpParticle, Position(), GetObject().Rotation()), particleLifetime);
    }
    return StartRoutine(Present());
}

Routine PlayerLevelController::Present() {
    playerController->PlayerAIControll(false);
    co_await Seconds(cheerDelay);
    Cheer();
    co_await Seconds(cheerTime);

    if (playerController->modifiers->upgrades->UpgradesEnabled) {
        const Action complete(this, &PlayerLevelController::CompleteLevelUpProcess);
        Singleton::GetSingleton<UIController>().InvokeOnLevelUpAnimationEnd(PlayerLevel(), complete);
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
    Singleton::GetSingleton<CameraController>().SetState(CameraStates::PlayerFollow);
    playerController->animationController->SetLayerWeight(upperBodyLayer, 0);
    playerController->animationController->SetAnimation(AnimationKeys::Run);
    playerController->PlayerAIControll(true);
}

}  // namespace scrap
