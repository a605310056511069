/*
 * Runs a generator that the player switches on once. Entering the zone shows a button, and the
 * button starts a cutscene routine that takes control of the player, slides him into place, plays
 * his pose, and then marks the generator activated, gives control back, fires the event and saves.
 * On a later start the saved flag removes the zone and fires the event again. While the cutscene
 * runs, isInCutscene blocks a second one and tells OnDestroy to clean up.
 */
#include "world/devices/Generator.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/character/PlayerMoveController.h"

namespace scrap {

namespace {

constexpr int cutscenePriority = 999;
constexpr float slideTime = 0.5f;
constexpr float zoneShrinkTime = 0.5f;
constexpr int cutsceneLayer = 2;
constexpr float poseFade = 0.2f;
constexpr float shakeTime = 1;
const Vector3 shakeStrength{10};

void KillAll(std::vector<Tween>& tweens) {
    for (const Tween& tween : tweens) tween.Kill();
    tweens.clear();
}

}  // namespace

REGISTER_TYPE(Generator);

void Generator::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isActivated); }

void Generator::Describe(Fields<Generator>& fields) {
    fields.Base<Device>();
    FIELDS(model, interactablePoint, uiPosition, camera, animationTime, animationKey, onActivateGenerator);
}

void Generator::Start() {
    uiController = Singleton::GetSingleton<UIController>();
    player = Singleton::GetSingleton<PlayerController>();
    SetInactive(*camera);
    camera->priority = cutscenePriority;
    // The saved flag has to be read before IsActivated is asked.
    Load();
    if (IsActivated()) {
        RemoveZone();
        CallAfter(replayDelay, [this] { onActivateGenerator.Invoke(); });
    }
    ListenToZone();
}

void Generator::OnDestroy() {
    if (Scenes::IsShuttingDown()) return;
    // The button calls back into this object, so it must not outlast it.
    if (showsButton) HideButton();
    if (!isInCutscene) return;
    // Control comes back with the next location; until then there is no ground to walk on.
    KillAll(playerSlide);
    player->ControllAreas(true);
    player->animationController->SetAnimation(AnimationKeys::Run);
}

void Generator::Load() { saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator); }

void Generator::Save() const { SaveLoadSystem::Save(uniqueIdentificator, saveData); }

void Generator::InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    // Only the player brings up the button, and an activated generator no longer offers it.
    if (IsActivated() || !IsPlayer(marker)) return;
    showsButton = true;
    uiController->InvokeOnShowActivateUI(uiPosition, Action(this, &Generator::StartAnimation));
}

void Generator::InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (!IsActivated() && IsPlayer(marker)) HideButton();
}

void Generator::HideButton() {
    showsButton = false;
    uiController->InvokeOnHideActivateUI();
}

void Generator::RemoveZone() {
    interactableAreaHelper->isWork = false;
    interactableAreaHelper->GetObject().TweenScale(0, zoneShrinkTime);
}

void Generator::StartAnimation() {
    // TakePlayer sets isInCutscene before the routine's first wait, so a second press during the
    // cutscene does nothing.
    if (!isInCutscene && !IsActivated()) StartRoutine(Cutscene());
}

Routine Generator::Cutscene() {
    SetActive(*camera);
    HideButton();
    TakePlayer();
    RemoveZone();
    // Lasts exactly as long as the slide, so the pose begins once the player stands at the
    // interaction point.
    co_await Seconds(slideTime);

    AnimatePlayer();
    co_await Seconds(animationTime);

    // The flag is set only after both waits: with an animationTime of 3 that is 3.5 seconds after
    // the press, and a cutscene cut short leaves the generator off. It is set before
    // ReleasePlayer, so that a zone event raised while areas come back on shows no button.
    saveData.isActivated = true;
    GeneratorAnimation();
    ReleasePlayer();
    SetInactive(*camera);
    onActivateGenerator.Invoke();
    Save();
}

void Generator::TakePlayer() {
    isInCutscene = true;
    player->playerMoveController->IsWork = false;
    player->PlayerAIControll(false);
    player->ControllAreas(false);
    Object& body = player->GetObject();
    // The tweens are kept because they run on the player's body, and OnDestroy has to stop them if
    // the generator goes first.
    playerSlide = {body.TweenPosition(interactablePoint->Position(), slideTime),
                   body.TweenRotation(interactablePoint->EulerAngles(), slideTime)};
}

void Generator::AnimatePlayer() {
    CharacterAnimationController& driver = *player->animationController;
    // Layers 0 and 1 drop to weight 0 and layer 2 rises to 1, so that they do not mix with the
    // pose.
    for (int layer = 0; layer < cutsceneLayer; ++layer) driver.SetLayerWeight(layer, 0);
    driver.SetLayerWeight(cutsceneLayer, 1);
    driver.animator->CrossFade(animationKey, poseFade);
}

void Generator::ReleasePlayer() {
    isInCutscene = false;
    player->playerMoveController->IsWork = true;
    player->PlayerAIControll(true);
    player->ControllAreas(true);
    // Comes after the areas are switched on again, to bring them up to date with where the slide
    // has left the player.
    player->UpdateAreas();
    player->animationController->SetAnimation(AnimationKeys::Run);
}

Routine Generator::Rattle() {
    // Read once, before the first shake, so that every lap returns to the same rotation and tilts
    // do not build up.
    const Quaternion rest = model->LocalRotation();
    while (true) {
        // Also empties the list, which would otherwise grow by one tween each lap.
        KillAll(modelAnimationTweeens);
        // A shake that is cut short would otherwise leave its tilt to the next one.
        model->SetLocalRotation(rest);
        // Without a fade-out the shake keeps its full strength to the end, and the wait below
        // equals its length, so the laps join into one steady rattle.
        modelAnimationTweeens.push_back(
            model->ShakeRotation(shakeTime, shakeStrength, /*vibrato=*/10, /*randomness=*/90, /*fadeOut=*/false));
        co_await Seconds(shakeTime);
    }
}

}  // namespace scrap
