#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "framework/registry/Singleton.h"
#include "framework/save/IGetUniqueId.h"
#include "framework/states/DetectionArea.h"
#include "player/body/BandType.h"

namespace scrap {

class CameraController;
class CapsuleMover;
class CharacterAnimationController;
class CharacterInteractableObjectMarker;
class CharacterStats;
class CharactersWeaponController;
class Damagable;
class InventoryDataHolder;
class Modifiers;
class PlayerClothController;
class PlayerLevelController;
class PlayerMoveController;
class PlayerRangeVizualizer;
class PlayerStateController;
class RagdollEnabler;
class SceneController;

struct SavedPlayerData {
    static void Describe(Fields<SavedPlayerData>& fields);

    /// The free spawn point that was closest at the last save; zero is none.
    Vector3 playerSpawnPosition{0};
    /// Where the player comes out of the base again.
    Vector3 playerOutBasePosition{0};
};

/// The player's root: it wires the parts together, gives and takes control, places, saves, heals and respawns.
class PlayerController : public Component, public ISingletonObject, public IGetUniqueId {
public:
    static void Describe(Fields<PlayerController>& fields);

    /// Gives control, which also forces the idle state, or takes it away. It is a flag and not a counter.
    void PlayerAIControll(bool isEnable);
    bool HasControl() const;
    /// Switches whether the three detection areas report anything.
    void ControllAreas(bool value);
    /// Shows or hides the model. A hidden player rides a taxi: a location load then leaves placing him to it.
    void PlayerVisualControll(bool isEnable);
    /// Has the detection areas look afresh, over two frames.
    RoutineHandle UpdateAreas();
    /// Takes the camera along.
    void TeleportPlayer(Vector3 pos);
    /// Turns to face the camera, for a presentation.
    void TurnToCamera(float duration);

    /// Starts the death sequence, which ends with the respawn.
    RoutineHandle Death();
    bool IsDying() const { return deathProcess; }

    void Save();
    void Load();

    /// Raised while the player still has control.
    Event<> OnDeath;
    /// Raised at the spawn point, before control and hit points return.
    Event<> OnRespawn;

    BandType bandType = BandType::Player;
    Prefab newMelleeWeaponParticle;
    Ref<PlayerMoveController> playerMoveController;
    Ref<PlayerLevelController> playerLevelController;
    Ref<PlayerClothController> playerClothController;
    Ref<PlayerStateController> playerCharacterStateHolder;
    Ref<CharactersWeaponController> playerWeaponController;
    Ref<PlayerRangeVizualizer> playerRangeVizualizer;
    Ref<Damagable> playerDamagable;
    Ref<CharacterInteractableObjectMarker> characterInteractable;
    Ref<CapsuleMover> characterController;
    Ref<CharacterAnimationController> animationController;
    Ref<InventoryDataHolder> inventoryDataHolder;
    Ref<Modifiers> modifiers;
    SavedPlayerData data;

private:
    void OnCreate() override;
    void Start() override;
    void WatchAreas();
    void InitializeParts();
    std::string RecordKey() const;
    Routine SaveEverySecond();
    Routine RefreshAreas();
    std::array<DetectionArea*, 3> Areas() { return {&rangeAreaObjects, &melleeAreaObjects, &itemsAreaObjects}; }
    Vector3 ClosestSpawnPoint() const;

    void SceneController_OnInited();
    void SceneController_OnLocationLoadStart();
    void SceneController_OnLocationLoadEnd();
    void PlaceInNewLocation();
    void Weapons_OnTakeWeapon();
    void Weapons_OnUpgradeAnimation(Action callback);

    // The life cycle, in PlayerLifeCycle.cpp
    void StartLifeCycle();
    void Damagable_OnDamage();
    void Damagable_OnDeath();
    Routine Regenerate();
    Routine WatchForFall();
    Routine DieAndRespawn();
    void Respawn();

    Ref<Object> model;
    Ref<InteractableAreaHelper> itemArea;
    Ref<InteractableAreaHelper> melleeArea;
    Ref<InteractableAreaHelper> rangeArea;
    Ref<CharacterStats> playerStats;
    Ref<RagdollEnabler> ragdollEnabler;
    DetectionArea itemsAreaObjects;
    DetectionArea melleeAreaObjects;
    DetectionArea rangeAreaObjects;

    Ref<SceneController> sceneController;
    Ref<CameraController> cameraController;
    RoutineHandle regenerationRoutine;
    RoutineHandle deathRoutine;
    Tween pendingPlacement;
    bool deathProcess = false;
    /// Until then the stored spawn point is still needed, and a save leaves it alone.
    bool isPlaced = false;
};

/// Whether a marker or a collider is the player's.
inline bool IsPlayer(const Component& visitor) { return visitor.GetComponent<PlayerController>() != nullptr; }

}  // namespace scrap
