#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReusedPrefab.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

class InventoryDataHolder;
class ResourcesHelpData;

/// Told of every step of a transfer: the resource, and how much of it moved.
using TransferStep = Callback<ResourceType, int>;

/// Makes resources travel. Transfers change inventories in steps that start slowly and speed up; flights only show.
/// Each operation takes its first step inside the call, and is ended early by stopping its handle.
class MoveResourceController : public Component, public ISingletonObject {
public:
    static void Describe(Fields<MoveResourceController>& fields);

    /// Takes the types in the table's order, and ends at the first that the inventory has run out of.
    RoutineHandle MoveSomeResourceFromInventory(ResourceTable cost, InventoryDataHolder& fromInventory,
                                                TransferStep OnResourceAdd = {});
    RoutineHandle MoveSomeResourceToInventory(ResourceTable resources, InventoryDataHolder& toInventory,
                                              TransferStep OnResourceAdd = {});
    /// Calls back after every pause until it is stopped; it touches no inventory.
    RoutineHandle MoveResourceInfinity(ResourceType resource, int moveResourceCount, TransferStep OnResourceMove);

    /// Flies one model over a midpoint lifted by `centerPointOffset`, unless too many are in the air.
    RoutineHandle MoveOneResourceAnimation(ResourceType resource, Ref<Object> spawnPoint, Ref<Object> targetPoint,
                                           Vector3 spawnOffset, Vector3 targetOffset, Vector3 centerPointOffset);
    /// Releases `count` flights in quick groups; `time` only sets the size of a group.
    RoutineHandle MoveManyResourceAnimation(ResourceType resource, int count, float time, Ref<Object> spawnPoint,
                                            Ref<Object> targetPoint, Vector3 spawnOffset, Vector3 targetOffset,
                                            Vector3 centerPointOffset);

    /// A level outside the four known ones takes the nearest.
    void SetMaxAnimatedObjectCount(int qualityLevel);
    int FlightCount() const { return curAnimatedObjects; }

private:
    struct Route {
        Ref<Object> spawnPoint;
        Ref<Object> targetPoint;
        Vector3 spawnOffset;
        Vector3 targetOffset;
        Vector3 centerPointOffset;
    };
    class FlyingModel;

    void Start() override;
    void CreateAnimatedResourcesTable();
    Object& TakeModel(ResourceType resource, Vector3 position);

    // The pace of a transfer that began at `startTime`.
    Wait Pause(double startTime) const;
    int AmountPerStep(double startTime) const;

    Routine Take(ResourceTable remaining, Ref<InventoryDataHolder> inventory, TransferStep onStep);
    Routine Give(ResourceTable remaining, Ref<InventoryDataHolder> inventory, TransferStep onStep);
    Routine Tick(ResourceType resource, int count, TransferStep onStep);
    Routine Fly(ResourceType resource, Route route);
    Routine FlyMany(ResourceType resource, int count, float time, Route route);

    float moveOneResourcePause = 0.15f;
    float moveOneResourcePauseReductionTime = 3;
    float moveResourcePerTickReductionTime = 0.5f;
    float moveOneResourceMinPause = 0.05f;
    int moveResourceMaxPerTick = 5;

    /// The cap on flights for each quality level.
    Table<int, int> animatedObjectSettings;
    Ref<ResourcesHelpData> resourcesHelpData;
    Table<ResourceType, ReusedPrefab> models;
    int curAnimatedObjects = 0;
    int maxAnimatedObjects = 500;
};

}  // namespace scrap
