/*
 * Sets up the player and moves him through loading, placing and play. OnCreate loads the record
 * and listens for location loads; Start wires the parts, withholds control and loads the weapons.
 * Control comes with the first placement, when the scene controller reports that it is
 * initialized. Later loads take control away when they start and give it back after a delayed
 * placement. Detection areas feed the state controller throughout, and a routine saves once per
 * savePeriod.
 */
#include "player/character/PlayerController.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/modifiers/Modifiers.h"
#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/Camera.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/body/CharacterAnimationController.h"
#include "player/body/CharacterStats.h"
#include "player/body/RagdollEnabler.h"
#include "player/character/PlayerMoveController.h"
#include "player/health/Damagable.h"
#include "player/level/PlayerLevelController.h"
#include "player/outfit/PlayerClothController.h"
#include "player/states/PlayerStateController.h"
#include "player/weapons/CharactersWeaponController.h"
#include "player/weapons/PlayerRangeVizualizer.h"
#include "world/camera/CameraController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

constexpr float savePeriod = 1;
constexpr float startUpDropHeight = 2;
constexpr float placementDelay = 1;
constexpr float weaponCameraTime = 1;
constexpr float newWeaponHoldTime = 2;

}  // namespace

REGISTER_TYPE(PlayerController);

void SavedPlayerData::Describe(Fields<SavedPlayerData>& fields) { FIELDS(playerSpawnPosition, playerOutBasePosition); }

void PlayerController::Describe(Fields<PlayerController>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(bandType, model, itemArea, melleeArea, rangeArea, newMelleeWeaponParticle, playerStats, playerMoveController,
           playerLevelController, playerClothController, playerCharacterStateHolder, playerWeaponController,
           playerRangeVizualizer, playerDamagable, characterInteractable, characterController, animationController,
           inventoryDataHolder, ragdollEnabler);
    INSPECT(data, deathProcess, HasControl);
}

void PlayerController::OnCreate() {
    Singleton::AddSingleton(*this);
    // Only read here; the spawn point in it is applied in SceneController_OnInited.
    SaveLoadSystem::LoadInto(RecordKey(), data);
    sceneController = Singleton::GetSingleton<SceneController>();
    sceneController->OnLocationLoadStartEvent.Subscribe(this, &PlayerController::SceneController_OnLocationLoadStart);
    sceneController->OnLocationLoadEndEvent.Subscribe(this, &PlayerController::SceneController_OnLocationLoadEnd);
}

void PlayerController::Start() {
    cameraController = Singleton::GetSingleton<CameraController>();
    modifiers = Singleton::GetSingleton<Modifiers>();
    WatchAreas();
    playerWeaponController->OnTakeWeapon.Subscribe(this, &PlayerController::Weapons_OnTakeWeapon);
    playerWeaponController->OnStartMelleeWeaponUpgradeAnimation.Subscribe(
        this, &PlayerController::Weapons_OnUpgradeAnimation);
    InitializeParts();
    StartRoutine(SaveEverySecond());
    // No control until SceneController_OnInited has placed the player.
    PlayerAIControll(false);
    sceneController->OnInited.Subscribe(this, &PlayerController::SceneController_OnInited);
    // Follows InitializeParts, so that the saved weapons replace the default ones.
    Load();
    // Only from here on: the set-up changes to the default weapons, which must not replace the saved ones.
    playerWeaponController->OnWeaponStatsChange.Subscribe(
        this, [this] { playerWeaponController->Save(uniqueIdentificator); });
    StartLifeCycle();
}

void PlayerController::WatchAreas() {
    rangeAreaObjects.Watch(*rangeArea, characterInteractable);
    melleeAreaObjects.Watch(*melleeArea, characterInteractable);
    itemsAreaObjects.Watch(*itemArea, characterInteractable);
    for (DetectionArea* area : Areas()) {
        // Whatever enters or leaves an area makes the state controller choose its state anew.
        area->OnChanged.Subscribe(playerCharacterStateHolder.Get(), &PlayerStateController::CalculateState);
    }
}

void PlayerController::InitializeParts() {
    Modifiers::SaveData& strengths = modifiers->data;
    animationController->Initialization(GetObject(), &strengths.attackSpeed);
    // The state controller works from the markers that the areas watched in WatchAreas collect.
    playerCharacterStateHolder->Initialization(*this, itemsAreaObjects.Markers(), melleeAreaObjects.Markers(),
                                               rangeAreaObjects.Markers());
    playerWeaponController->Initialization(*animationController, melleeArea, rangeArea);
    playerMoveController->Initialization(*characterController, *animationController, playerStats->MoveSpeed(),
                                         &strengths.speed);
    // The marker gives the hit points its own defaults, so theirs must come after it.
    characterInteractable->Initialization(bandType, {playerMoveController.Get(), &PlayerMoveController::AddForce});
    playerDamagable->Initialization(this, bandType, playerStats->Hp(), playerStats->Hp(), infinity, &strengths.maxHp);
    playerLevelController->Initialization(*this);
    playerClothController->Initialization();
}

// Control

void PlayerController::PlayerAIControll(bool isEnable) {
    // A panel that closes during a taxi ride must not let the hidden player walk off.
    if (isEnable && !model->IsActiveSelf()) return;
    // These switches change together, which lets HasControl read just one of them.
    playerMoveController->IsWork = isEnable;
    characterInteractable->SetIsWork(isEnable);
    playerCharacterStateHolder->IsWork = isEnable;
    // Drops whatever state was left from before control was taken, such as one that was cut short.
    if (isEnable) playerCharacterStateHolder->SetState(StatesEnum::Idle, 0);
    characterController->SetEnabled(isEnable);
}

bool PlayerController::HasControl() const { return playerCharacterStateHolder->IsWork; }

void PlayerController::PlayerVisualControll(bool isEnable) { model->SetActive(isEnable); }

void PlayerController::TeleportPlayer(Vector3 pos) {
    // The mover is off while the position is set from outside. It ends up enabled even if it was
    // off before; the placements below give control right after.
    characterController->SetEnabled(false);
    GetObject().SetPosition(pos);
    characterController->SetEnabled(true);
    cameraController->TeleportCamera(pos);
    // What the areas hold belongs to the old place. The refresh finishes on a later frame, so the
    // lists are not yet renewed when this returns.
    UpdateAreas();
}

void PlayerController::TurnToCamera(float duration) {
    GetObject().TweenLookAt(cameraController->MainCamera().Position(), duration);
}

// Detection areas

void PlayerController::ControllAreas(bool value) { itemArea->isWork = melleeArea->isWork = rangeArea->isWork = value; }

RoutineHandle PlayerController::UpdateAreas() { return StartRoutine(RefreshAreas()); }

Routine PlayerController::RefreshAreas() {
    for (DetectionArea* area : Areas()) {
        area->SetZoneActive(false);
        area->Purge();
    }
    // The zones stay off for a frame, so that switching them on counts as a new start and not as
    // no change.
    co_await NextFrame();
    for (DetectionArea* area : Areas()) area->SetZoneActive(true);
    // Asked after the wait, since control may have been taken away in the meantime.
    if (HasControl()) playerCharacterStateHolder->CalculateState();
}

// Saving and placing

std::string PlayerController::RecordKey() const { return uniqueIdentificator + "PlayerData"; }

Routine PlayerController::SaveEverySecond() {
    while (true) {
        // Waits first, so the first periodic save comes one period after Start.
        co_await Seconds(savePeriod);
        Save();
    }
}

void PlayerController::Save() {
    // Keeps a spawn point and not the exact position, so a new session begins at a place meant for
    // it. The rest of the record and the weapons are saved even before placement.
    if (isPlaced) data.playerSpawnPosition = ClosestSpawnPoint();
    SaveLoadSystem::Save(RecordKey(), data);
    playerWeaponController->Save(uniqueIdentificator);
}

void PlayerController::Load() { playerWeaponController->Load(uniqueIdentificator); }

Vector3 PlayerController::ClosestSpawnPoint() const { return sceneController->GetClosestPlayerSpawnPoint(Position()); }

void PlayerController::SceneController_OnInited() {
    // Serves the first placement only; later location loads go through the start and end handlers
    // below.
    sceneController->OnInited.Unsubscribe(this);
    // A zero point means that nothing is stored, and the player stays where the scene has him.
    // Otherwise he drops in from 2 above: a stored (10, 1, 5) puts him at (10, 3, 5).
    if (data.playerSpawnPosition != Vector3(0)) TeleportPlayer(data.playerSpawnPosition + Axis::up * startUpDropHeight);
    isPlaced = true;
    PlayerAIControll(true);
}

void PlayerController::SceneController_OnLocationLoadStart() {
    // Control from the last load would let him fall through a world that is being replaced.
    pendingPlacement.Kill();
    PlayerAIControll(false);
}

void PlayerController::SceneController_OnLocationLoadEnd() {
    // Kept in a member so that another load starting within the delay can cancel it.
    pendingPlacement = CallAfter(placementDelay, &PlayerController::PlaceInNewLocation);
}

void PlayerController::PlaceInNewLocation() {
    // Checked when the delay is over, so a player who was hidden during it is left alone too.
    const bool isInTaxi = !model->IsActiveSelf();
    if (isInTaxi) return;
    // Unlike the first placement, this uses the point closest to where he stands now, and adds no
    // drop.
    TeleportPlayer(ClosestSpawnPoint());
    PlayerAIControll(true);
}

// Weapons

void PlayerController::Weapons_OnTakeWeapon() {
    // Null for a weapon that is not a ranged one; the camera then eases back to a zero offset.
    const auto gun = playerWeaponController->CurSelectedWeaponStats.As<RangeWeaponStats>();
    cameraController->SetRangeWeaponCameraOffset(gun ? gun->CameraOffset() : Vector3(0), weaponCameraTime);
}

void PlayerController::Weapons_OnUpgradeAnimation(Action callback) {
    playerCharacterStateHolder->SetState(StatesEnum::NewWeapon, newWeaponHoldTime);
    // The delay equals the time the state is held, so the callback comes as the presentation ends.
    // It may be empty.
    if (callback) Tweens::DelayedCall(newWeaponHoldTime, std::move(callback));
}

}  // namespace scrap
