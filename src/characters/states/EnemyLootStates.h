#pragma once

#include "characters/states/EnemyState.h"

namespace scrap {

class LootBaseInteractableObjectMarker;

/// Runs to one of the trash cans in sight, chosen at random.
class EnemyRunStateToTrash : public EnemyWalkingState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void StartState() override;

private:
    Routine Approach();

    Ref<ItemInteractableObjectMarker> target;
};

/// Empties a trash can in reach, a hit point a grab.
class EnemyItemsCollectState : public EnemyHandsState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void StartState() override;

private:
    Routine Rummage();
    void AnimCatcher_OnItemsCollectEvent();

    Ref<ItemInteractableObjectMarker> target;
};

/// Carries a full load to the region's loot base; the chain turns to unloading once that is in reach.
class EnemyRunStateToLootBase : public EnemyWalkingState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void InitInventory(InventoryDataHolder& load) override;
    StateBase& CheckStateCanStart() override;
    void StartState() override;

private:
    Routine Approach();

    Ref<LootBaseInteractableObjectMarker> target;
    Ref<InventoryDataHolder> inventory;
};

/// Unloads a full load into the region's stock. The transfer goes on if the worker is called away.
class EnemyItemsDropState : public EnemyState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void InitInventory(InventoryDataHolder& load) override;
    StateBase& CheckStateCanStart() override;
    void StartState() override;

private:
    void AddCollaborators(StateData& newData) const override;

    void StartTransfer() const;
    Routine WaitUntilEmpty();

    Ref<LootBaseInteractableObjectMarker> target;
    Ref<InventoryDataHolder> inventory;
};

}  // namespace scrap
