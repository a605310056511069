/*
 * Covers an enemy's looting: running to a trash can, rummaging in it, running to a loot base and
 * unloading there. The trash states pick a random can when they start and go on while KeepTrashCan
 * agrees. The loot base states work with the inventory handed to InitInventory, which has to come
 * before the first CheckStateCanStart. They offer themselves only when that inventory is full, and
 * otherwise pass the question on to the next state.
 */
#include "characters/states/EnemyLootStates.h"

#include "characters/ai/AICharacterController.h"
#include "characters/ai/AIEnemyMoveController.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/MoveResourceController.h"
#include "economy/zones/PlaceMarkers.h"
#include "framework/registry/Singleton.h"
#include "player/body/AnimCatcher.h"
#include "player/body/CharacterAnimationController.h"
#include "player/health/Damagable.h"
#include "player/weapons/CharactersWeaponController.h"

namespace scrap {

namespace {

constexpr float approachPeriod = 0.5f;
constexpr float grabDamage = 1;
constexpr float unloadArcHeight = 2;

}  // namespace

TypeList EnemyRunStateToTrash::GetStateNeedInDataTypes() const {
    return TypesOf<CharacterAnimationController, AIEnemyMoveController, ItemInteractableObjectMarker>();
}

void EnemyRunStateToTrash::StartState() {
    target = RecalculateRandomTrashCan();
    SetOff();
    Run(Approach());
}

Routine EnemyRunStateToTrash::Approach() {
    // Both the can and the destination are looked at only every 0.5 seconds, so a change may go
    // unnoticed that long.
    while (KeepTrashCan(target)) {
        Mover().SetDestanation(target->Position());
        co_await Seconds(approachPeriod);
    }
}

TypeList EnemyItemsCollectState::GetStateNeedInDataTypes() const {
    return TypesOf<ItemInteractableObjectMarker, CharactersWeaponController, CharacterAnimationController>();
}

void EnemyItemsCollectState::StartState() {
    target = RecalculateRandomTrashCan();
    Weapons().HideAllWeapon();
    ListenTo(Animation().AnimCatcher().OnItemsCollectEvent,
             {this, &EnemyItemsCollectState::AnimCatcher_OnItemsCollectEvent});
    Run(Rummage());
}

Routine EnemyItemsCollectState::Rummage() {
    Animation().SetAnimation(AnimationKeys::TrashCollect);
    while (KeepTrashCan(target)) {
        SetLookBody(*target);
        co_await NextFrame();
    }
}

// Each grab in the clip costs the can 1 damage, so four grabs make 4. A can that is no longer
// valid is left alone.
void EnemyItemsCollectState::AnimCatcher_OnItemsCollectEvent() {
    if (IsValidTarget(target)) target->damagable->Damage(Weapons().GetObject(), grabDamage);
}

TypeList EnemyRunStateToLootBase::GetStateNeedInDataTypes() const {
    return TypesOf<CharacterAnimationController, AIEnemyMoveController, LootBaseInteractableObjectMarker>();
}

void EnemyRunStateToLootBase::InitInventory(InventoryDataHolder& load) { inventory = load; }

StateBase& EnemyRunStateToLootBase::CheckStateCanStart() {
    // A load that is only partly full doesn't send him to the base.
    return inventory->IsInventoryFull() ? StateBase::CheckStateCanStart() : CheckNextState();
}

void EnemyRunStateToLootBase::StartState() {
    target = data->Get<LootBaseInteractableObjectMarker>();
    SetOff();
    Run(Approach());
}

Routine EnemyRunStateToLootBase::Approach() {
    while (EndUnless(IsValidTarget(target))) {
        Mover().SetDestanation(target->Position());
        // Waits at least one frame before asking about arrival. Without that, an enemy already at
        // the base would go round the outer loop without ever yielding.
        do {
            co_await NextFrame();
        } while (!HasArrived());
    }
}

TypeList EnemyItemsDropState::GetStateNeedInDataTypes() const {
    return TypesOf<LootBaseInteractableObjectMarker, CharactersWeaponController, MoveResourceController>();
}

// Supplies the weapon controller and the mover that this state lists as needs; the loot base
// marker has to come from elsewhere.
void EnemyItemsDropState::AddCollaborators(StateData& newData) const {
    newData.AddSendData(Body().characterWeaponController);
    newData.AddSendData(inventory);
    newData.AddSendData<MoveResourceController>(Singleton::GetSingleton<MoveResourceController>());
}

void EnemyItemsDropState::InitInventory(InventoryDataHolder& load) { inventory = load; }

StateBase& EnemyItemsDropState::CheckStateCanStart() {
    return inventory->IsInventoryFull() ? StateBase::CheckStateCanStart() : CheckNextState();
}

void EnemyItemsDropState::StartState() {
    target = data->Get<LootBaseInteractableObjectMarker>();
    Weapons().HideAllWeapon();
    StartTransfer();
    Run(WaitUntilEmpty());
}

// Sets the unloading going, while WaitUntilEmpty watches the inventory for the end of it.
void EnemyItemsDropState::StartTransfer() const {
    const Ref<MoveResourceController> mover = data->Get<MoveResourceController>();
    const Ref<Object> worker = Weapons().GetObject();
    // A region's stock stands on the same object as its loot base.
    auto& stock = target->GetObject().RequireComponent<InventoryDataHolder>();
    // Called with a count of 3, it starts three single flights from the worker to the stock, then
    // books all 3 units in one go without waiting for them to land. It captures no part of the
    // state itself.
    const auto deliver = [mover, worker, &stock](ResourceType type, int count) {
        for (int unit = 0; unit < count; ++unit) {
            mover->MoveOneResourceAnimation(type, worker, stock.GetObject(), Axis::up, {}, Axis::up * unloadArcHeight);
        }
        stock.AddResource(type, count);
    };
    mover->MoveSomeResourceFromInventory(inventory->GetAllResource(), *inventory, {&stock, deliver});
}

Routine EnemyItemsDropState::WaitUntilEmpty() {
    while (target && target->IsCanInteractable() && !inventory->IsInventoryEmty()) co_await NextFrame();
    // Reached when the load is gone, but also when the base disappears or stops being
    // interactable, so the enemy doesn't wait there for good.
    MarkStateEnded();
}

}  // namespace scrap
