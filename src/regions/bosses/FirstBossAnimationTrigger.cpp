/*
 * Plays a boss's introduction when the player enters the area, then saves that it was shown.
 * `Start` holds the boss with zero speed and disabled interaction, and the area event starts
 * `Introduce`, which moves the camera, shows a line of dialog and an animation, and finally lets
 * the boss go. If the save says that it was shown, the trigger switches itself off and never holds
 * the boss.
 */
#include "regions/bosses/FirstBossAnimationTrigger.h"

#include "characters/speech/DialogBable.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Scene.h"
#include "framework/common/Extensions.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr float cameraTravelTime = 1;
constexpr float showOffTime = 2;
constexpr float headStart = 2;

}  // namespace

REGISTER_TYPE(FirstBossAnimationTrigger);

void FirstBossAnimationTrigger::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isShowedAnimation); }

void FirstBossAnimationTrigger::Describe(Fields<FirstBossAnimationTrigger>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(dialogBable, interactableArea, targetNavMeshAgent, interactableObjectBase, onPlayerShowDialogs);
}

void FirstBossAnimationTrigger::Start() {
    data = SaveLoadSystem::Load<SaveData>(uniqueIdentificator);
    if (data.isShowedAnimation) {
        SetInactive(*this);
        return;
    }
    targetCharacterAnimationController =
        targetNavMeshAgent->GetObject().GetComponentInChildren<CharacterAnimationController>();
    // Must be read before `HoldBoss(true)` sets the speed to 0, or the release would restore 0.
    startSpeed = targetNavMeshAgent->speed;
    HoldBoss(true);
    interactableArea->OnObjectAdd.Subscribe(this, &FirstBossAnimationTrigger::Area_OnObjectAdd);
}

// If the trigger is destroyed in the middle of the introduction, nothing else here would bring the
// camera back to the player. On shutdown the camera is left alone.
void FirstBossAnimationTrigger::OnDestroy() {
    const bool isCutShort = hasBegun && !data.isShowedAnimation && !Scenes::IsShuttingDown();
    if (isCutShort) Singleton::GetSingleton<CameraController>().SetState(CameraStates::PlayerFollow);
}

void FirstBossAnimationTrigger::HoldBoss(bool isHeld) {
    targetNavMeshAgent->speed = isHeld ? 0 : startSpeed;
    interactableObjectBase->SetEnabled(!isHeld);
    // Not its other flag, which the tile's build-up sets.
    interactableObjectBase->SetIsWork(!isHeld);
}

void FirstBossAnimationTrigger::Area_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    // `hasBegun` keeps a player who leaves and returns from starting a second introduction. An
    // inactive boss is not introduced, and a later entry can still do it.
    if (hasBegun || !IsPlayer(marker) || !targetNavMeshAgent->GetObject().IsActive()) return;
    hasBegun = true;
    StartRoutine(Introduce());
}

Routine FirstBossAnimationTrigger::Introduce() {
    const Ref<PlayerController> player = Singleton::GetSingleton<PlayerController>();
    const Ref<CameraController> camera = Singleton::GetSingleton<CameraController>();
    player->PlayerAIControll(false);
    co_await NextFrame();

    camera->SetMoveToTarget(dialogBable->Position());
    camera->SetState(CameraStates::RegionBossShow);
    dialogBable->AddDialog(GetRandom(onPlayerShowDialogs));
    co_await Seconds(cameraTravelTime);

    targetCharacterAnimationController->SetAnimation(AnimationKeys::LevelUp);
    co_await Seconds(showOffTime);

    targetCharacterAnimationController->SetAnimation(AnimationKeys::Run);
    camera->SetState(CameraStates::PlayerFollow);
    player->PlayerAIControll(true);
    data.isShowedAnimation = true;
    // Saved before the head start, so leaving during those two seconds does not repeat the
    // introduction.
    SaveLoadSystem::Save(uniqueIdentificator, data);
    // The player can act again 3 seconds after the camera sets off, and the boss is released 2
    // seconds after that.
    co_await Seconds(headStart);

    HoldBoss(false);
    SetInactive(*this);
}

}  // namespace scrap
