/*
 * Plays the captive's release as a saved sequence: he calls for help, his guard dies, the player
 * steps into the zone, and he is untied and runs off. Start picks the stage from the two saved
 * flags. The boss's death opens the zone, the zone starts Liberate, and Liberate ends the calls by
 * setting isLiberated. Both flags are saved in the same step that sets them, so a reload resumes
 * at the last stage reached.
 */
#include "characters/people/MexucoManController.h"

#include "characters/speech/DialogBable.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Pool.h"
#include "framework/common/Extensions.h"
#include "framework/save/GlobalSaveData.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "regions/bosses/RegionBossControllerBase.h"
#include "world/buildup/AnimationBulderPartBase.h"

namespace scrap {
namespace {

constexpr float crossFade = 0.5f;
constexpr float zoneGrowTime = 1;
constexpr float zoneShrinkTime = 0.5f;
/// The pause between the steps of his release.
constexpr float beat = 0.5f;
constexpr float cheerTime = 3;
constexpr float puffLifetime = 5;
const Vector2 pauseBetweenCalls{3, 10};

}  // namespace

REGISTER_TYPE(MexicoManPathShower);
REGISTER_TYPE(MexucoManController);

void MexucoManController::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isBossKilled, isLiberated); }

void MexucoManController::Describe(Fields<MexucoManController>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(pathShower, buildePart, characterNavMesh, characterAnimator, dialogBable, runTarget, onDisableParticle);
    FIELDS(targetRegionBoss, interactableAreaHelper, rope, mexicoIcon);
    FIELDS(inCageAnimation, runAnimation, happyAnimation, runAnimationSpeedKey, inCageDialogs, onLiberatedDialogs);
}

void MexucoManController::OnCreate() {
    // Zero scale and inactive, so that Boss_OnDeath can grow the zone from nothing.
    interactableAreaHelper->GetObject().SetLocalScale(0);
    SetInactive(*interactableAreaHelper);
    characterNavMesh->SetEnabled(false);
    buildePart->OnBuild.Subscribe(this, &MexucoManController::Part_OnShown);
    buildePart->OnBuildImmidetaly.Subscribe(this, &MexucoManController::Part_OnShown);
    interactableAreaHelper->OnObjectAdd.Subscribe(this, &MexucoManController::Zone_OnObjectAdd);
}

void MexucoManController::Start() {
    saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator);
    // Returning here keeps a freed captive from calling for help or opening the zone again.
    if (saveData.isLiberated) {
        SetInactive(*characterNavMesh);
        Untie();
        return;
    }
    // A saved kill runs the handler directly, which reopens the zone and redraws the line; saving
    // the same flag again changes nothing.
    if (saveData.isBossKilled) {
        Boss_OnDeath();
    } else if (targetRegionBoss) {
        targetRegionBoss->OnDeath.Subscribe(this, &MexucoManController::Boss_OnDeath);
    }
    StartRoutine(CallForHelp());
    characterAnimator->CrossFade(inCageAnimation, crossFade);
}

void MexucoManController::Part_OnShown() { characterNavMesh->SetEnabled(true); }

void MexucoManController::Save() const { SaveLoadSystem::Save(uniqueIdentificator, saveData); }

Routine MexucoManController::CallForHelp() {
    // The flag is tested between pauses, so after the release the routine sits out its current
    // pause and then ends without another call.
    while (!saveData.isLiberated) {
        dialogBable->AddDialog(GetRandom(inCageDialogs));
        co_await Seconds(GetRandom(pauseBetweenCalls));
    }
}

void MexucoManController::Boss_OnDeath() {
    saveData.isBossKilled = true;
    SetActive(*interactableAreaHelper);
    interactableAreaHelper->GetObject().TweenScale(1, zoneGrowTime).SetEase(Ease::OutElastic);
    Save();
    pathShower->ShowLine();
}

void MexucoManController::Zone_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    Object& zone = interactableAreaHelper->GetObject();
    // Switching the zone off and unsubscribing keep a second entry from starting Liberate twice.
    interactableAreaHelper->isWork = false;
    // Growing takes 1 and may still be under way; without this, one tween would pull the scale to
    // 1 and the other to 0.
    zone.KillTweens();
    zone.TweenScale(0, zoneShrinkTime).SetEase(Ease::InBack);
    interactableAreaHelper->OnObjectAdd.Unsubscribe(this);
    StartRoutine(Liberate());
}

void MexucoManController::Untie() {
    SetInactive(*rope);
    SetInactive(*mexicoIcon);
}

Routine MexucoManController::Liberate() {
    pathShower->HideLine();
    Singleton::GetSingleton<GlobalSaveData>().OpenRangeWeapon();
    characterNavMesh->SetEnabled(true);
    characterNavMesh->Warp(characterNavMesh->Position());
    co_await Seconds(beat);

    Untie();
    // Saved before he cheers and runs, so a player who quits during either finds him gone next
    // time.
    saveData.isLiberated = true;
    Save();
    dialogBable->AddDialog(GetRandom(onLiberatedDialogs));
    characterAnimator->CrossFade(happyAnimation, crossFade);
    co_await Seconds(cheerTime);

    co_await RunAway();
    Pool::Despawn(Pool::Spawn(onDisableParticle, characterNavMesh->Position() + Axis::up), puffLifetime);
    co_await Seconds(beat);
    SetInactive(*characterNavMesh);
}

Routine MexucoManController::RunAway() {
    const Ref<NavAgent> agent = characterNavMesh;
    characterAnimator->CrossFade(runAnimation, crossFade);
    co_await Seconds(beat);
    // The agent is held while it gets its destination and released one beat later, when the run
    // animation is already playing.
    agent->SetStopped(true);
    agent->SetDestination(runTarget->Position());
    co_await Seconds(beat);

    agent->SetStopped(false);
    // The loop waits a frame before it first asks about arrival, so the agent has begun to move.
    do {
        co_await NextFrame();
        // Gives the animation his share of full speed: with a speed of 4 and a velocity of length
        // 3 it gets 0.75.
        characterAnimator->SetFloat(runAnimationSpeedKey, InverseLerp(0, agent->speed, Length(agent->Velocity())));
    } while (!IsInDestanation(*agent));
}

}  // namespace scrap
