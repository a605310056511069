#pragma once

#include "economy/drops/DropTableData.h"
#include "economy/trash/DropCounterStack.h"
#include "engine/scene/SceneEvent.h"
#include "player/body/BandType.h"
#include "world/buildup/DropInPart.h"

namespace scrap {

class Damagable;
class DamagableInteractableObjectMarker;
class InventoryDataHolder;
class ParticleSystem;
class PlayerController;

/// A container that turns the damage of every grab into draws from its drop table. Emptied, it closes, and after
/// a quiet time it refills and opens again. Nothing of it is saved.
class TrashCan : public DropInPart {
public:
    static void Describe(Fields<TrashCan>& fields);

    const DropTableData& GetDropTableData() const { return *canDropTable; }
    bool IsEmpty() const;
    /// Whether the last hitter is the player.
    bool IsCollectedByPlayer();

    /// For each resource of a hit by the player, with its amount.
    Event<ResourceType, int, PlayerController&> OnCollectedByPlayer;

protected:
    virtual void Initialization();
    /// `damage` is what the hit really took.
    virtual void Damagable_OnDamage(Object& owner, float damage);
    Damagable& HitPoints() const;
    /// The can refills `regenerationTime` seconds after this.
    void PostponeRegeneration();

    Ref<DamagableInteractableObjectMarker> interactableObjectMarker;

private:
    void Validate() override;
    void Start() override { Initialization(); }
    void OnDestroy() override { regenerationRoutine.Stop(); }
    void SetUsable(bool isUsable) override;
    void ChildInitialization();
    void LinkInitialization();

    void ProceedDrop();
    void AddResourceToDrop(ResourceTable& drop, ResourceType type);
    void DropResources(const ResourceTable& drop, InventoryDataHolder& inventory);
    void MoveResourcesToInventory(ResourceType type, int count, InventoryDataHolder& inventory);
    Ref<PlayerController> TryGetPlayer(const Object& collector);

    void OnDamageAnimation() const;
    void OnRegenerationAnimation() const;
    void CheckAnimatedItems() const;
    void CheckToOpenCloseDoor();
    void OpenDoor();
    void CloseDoor();
    void SetHittable(bool value) const;
    Routine RegenerationRoutine();

    Prefab resourceDropCounter;
    BandType bandType = BandType::AllEnemy;
    Ref<DropTableData> canDropTable;
    float maxHP = 0;
    float regenerationTime = 0;
    /// Whether `TrashCanData` sets the quiet time.
    bool isRemoteRegenerationTime = true;
    bool isDropTrash = true;
    float hideCounterDelay = 1.5f;
    int maxAnimatedDrop = 5;
    float YCounterOffet = 0.7f;
    SceneEvent OnOneItemCollect;

    // Found among the children by their tags. Only the block may be missing.
    Ref<Object> model;
    Ref<Object> interactableBlock;
    Ref<Object> onDamageParticlesParrent;
    Ref<Object> trashParrent;
    Ref<Object> door;
    Ref<Object> doorOpenRotationTarget;

    /// Lowest first.
    std::vector<Ref<Object>> trash;
    Table<Ref<Object>, Vector3> trashStartScale;
    std::vector<Ref<ParticleSystem>> onDamageParticles;
    /// Local, since the lid shakes with the model.
    Vector3 doorOpenRotation{0};
    Vector3 doorClosedRotation{0};
    /// The damage since the last draw, and the damage that one draw costs.
    float receivedDamage = 0;
    float dropEveryHP = 0;
    DropCounterStack counters;
    Ref<Object> lastDamagedObject;
    Ref<PlayerController> playerController;
    RoutineHandle regenerationRoutine;
};

}  // namespace scrap
