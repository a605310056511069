/*
 * Moves amounts in or out of an inventory in paced steps, and flies models between objects for
 * show. The public methods that return a handle each start one coroutine: Take and Give change an
 * inventory, Tick only calls back, Fly and FlyMany animate. The pace follows the time since a
 * transfer began. Flights share one counter and a cap set by the quality level, and reuse models
 * kept for each resource type. Start must run before any flight, because it fetches the data that
 * names the model prefabs.
 */
#include "economy/transfer/MoveResourceController.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/render/Quality.h"
#include "framework/registry/Singleton.h"
#include "framework/save/GlobalSaveData.h"
#include "player/character/PlayerController.h"
#include "world/buildup/RevealSteps.h"

namespace scrap {

REGISTER_TYPE(MoveResourceController);

namespace {

constexpr float spinSpeed = 720;
constexpr float arcTime = 1;
constexpr float chaseRate = 15;
constexpr float arrivalDistance = 0.5f;
constexpr float shrinkTime = 0.3f;
constexpr float arrivalVolume = 0.6f;

/// Books `amount` off the table's first entry, which goes when nothing is left of it.
void BookOff(ResourceTable& remaining, int amount) {
    auto& [type, left] = *remaining.begin();
    left -= amount;
    // `type` refers into the entry being removed, so Remove gets a copy of the key. The table must
    // not be empty on entry.
    if (left <= 0) remaining.Remove(ResourceType(type));
}

}  // namespace

/// A model in the air with its place under the cap. Both are given back however the flight ends.
class MoveResourceController::FlyingModel {
public:
    FlyingModel(MoveResourceController& owner, ResourceType resource, Vector3 position)
        : mover(owner), object(owner.TakeModel(resource, position)) {
        // Counted only after the model is taken: if TakeModel throws, the destructor does not run,
        // and a place counted earlier would never be given back.
        ++mover->curAnimatedObjects;
    }
    // A copy would give the same place and model back twice.
    FlyingModel(const FlyingModel&) = delete;
    ~FlyingModel() {
        if (mover) --mover->curAnimatedObjects;
        if (!object) return;
        // The spin loops without end and would keep turning the model in its next flight.
        object->KillTweens();
        object->SetActive(false);
    }

    Object* operator->() const { return &*object; }

private:
    Ref<MoveResourceController> mover;
    Ref<Object> object;
};

void MoveResourceController::Describe(Fields<MoveResourceController>& fields) {
    FIELDS(moveOneResourcePause, moveOneResourcePauseReductionTime, moveResourcePerTickReductionTime,
           moveOneResourceMinPause, moveResourceMaxPerTick);
    INSPECT(curAnimatedObjects, maxAnimatedObjects);
}

RoutineHandle MoveResourceController::MoveSomeResourceFromInventory(ResourceTable cost,
                                                                    InventoryDataHolder& fromInventory,
                                                                    TransferStep OnResourceAdd) {
    // The coroutine owns this table and shrinks it as its list of what is still to move.
    return StartRoutine(Take(std::move(cost), fromInventory, std::move(OnResourceAdd)));
}

RoutineHandle MoveResourceController::MoveSomeResourceToInventory(ResourceTable resources,
                                                                  InventoryDataHolder& toInventory,
                                                                  TransferStep OnResourceAdd) {
    return StartRoutine(Give(std::move(resources), toInventory, std::move(OnResourceAdd)));
}

RoutineHandle MoveResourceController::MoveResourceInfinity(ResourceType resource, int moveResourceCount,
                                                           TransferStep OnResourceMove) {
    return StartRoutine(Tick(resource, moveResourceCount, std::move(OnResourceMove)));
}

RoutineHandle MoveResourceController::MoveOneResourceAnimation(ResourceType resource, Ref<Object> spawnPoint,
                                                               Ref<Object> targetPoint, Vector3 spawnOffset,
                                                               Vector3 targetOffset, Vector3 centerPointOffset) {
    return StartRoutine(Fly(resource, {spawnPoint, targetPoint, spawnOffset, targetOffset, centerPointOffset}));
}

RoutineHandle MoveResourceController::MoveManyResourceAnimation(ResourceType resource, int count, float time,
                                                                Ref<Object> spawnPoint, Ref<Object> targetPoint,
                                                                Vector3 spawnOffset, Vector3 targetOffset,
                                                                Vector3 centerPointOffset) {
    return StartRoutine(
        FlyMany(resource, count, time, {spawnPoint, targetPoint, spawnOffset, targetOffset, centerPointOffset}));
}

// A lower cap ends no flight already in the air; new ones are skipped until the count falls below
// it.
void MoveResourceController::SetMaxAnimatedObjectCount(int qualityLevel) {
    maxAnimatedObjects =
        animatedObjectSettings.At(std::clamp(qualityLevel, Quality::lowestLevel, Quality::highestLevel));
}

void MoveResourceController::Start() {
    // Comes first because SetMaxAnimatedObjectCount, called below and on later changes of the
    // setting, looks the cap up in this table.
    CreateAnimatedResourcesTable();
    resourcesHelpData = Singleton::GetSingleton<ResourcesHelpData>();
    GlobalSaveData::GlobalData& globalData = Singleton::GetSingleton<GlobalSaveData>().data;
    globalData.qualitySettings.OnValueChanged.Subscribe(this, &MoveResourceController::SetMaxAnimatedObjectCount);
    SetMaxAnimatedObjectCount(globalData.qualitySettings.Value());
}

void MoveResourceController::CreateAnimatedResourcesTable() {
    animatedObjectSettings = {{0, 15}, {1, 25}, {2, 50}, {3, 100}};
}

Object& MoveResourceController::TakeModel(ResourceType resource, Vector3 position) {
    // The store for a type is made on its first flight and used again by later ones.
    if (!models.Contains(resource)) {
        models.Add(resource, ReusedPrefab(resourcesHelpData->GetResourceData(resource).resourceModelPrefab));
    }
    return models[resource].Take(position, noRotation);
}

Wait MoveResourceController::Pause(double startTime) const {
    // With the default fields the pause eases from 0.15 seconds at the start to 0.05 after 3
    // seconds.
    const float progress =
        InverseLerp(0, moveOneResourcePauseReductionTime, static_cast<float>(Time::Now() - startTime));
    return Seconds(Lerp(moveOneResourcePause, moveOneResourceMinPause, Evaluate(defaultEase, progress)));
}

int MoveResourceController::AmountPerStep(double startTime) const {
    // With the defaults, 1.2 seconds in gives 2 raises and so 3 units a step; from 2 seconds on it
    // is 5. The inner max keeps a step at 1 or more even if the maximum is set to 0.
    const int raises = TruncateToInt((Time::Now() - startTime) / moveResourcePerTickReductionTime);
    return 1 + std::min(raises, std::max(moveResourceMaxPerTick - 1, 0));
}

Routine MoveResourceController::Take(ResourceTable remaining, Ref<InventoryDataHolder> inventory, TransferStep onStep) {
    const double startTime = Time::Now();
    // The inventory may go away during a pause, so it is tested again before every step.
    while (inventory && !remaining.IsEmpty()) {
        const ResourceType type = remaining.begin()->first;
        // Read afresh each step, since other code may have changed the stock during the pause.
        // Limiting the amount to it means a step never asks for more than is there.
        const int held = inventory->GetResource(type);
        if (held <= 0) break;
        const int amount = std::min({remaining.At(type), AmountPerStep(startTime), held});
        inventory->RemoveResource(type, amount);
        onStep(type, amount);
        BookOff(remaining, amount);
        co_await Pause(startTime);
    }
}

Routine MoveResourceController::Give(ResourceTable remaining, Ref<InventoryDataHolder> inventory, TransferStep onStep) {
    const double startTime = Time::Now();
    while (inventory && !remaining.IsEmpty()) {
        const ResourceType type = remaining.begin()->first;
        const int amount = std::min(remaining.At(type), AmountPerStep(startTime));
        inventory->AddResource(type, amount);
        BookOff(remaining, amount);
        onStep(type, amount);
        co_await Pause(startTime);
    }
}

// Only the pause shortens with time; the count stays as given.
Routine MoveResourceController::Tick(ResourceType resource, int count, TransferStep onStep) {
    const double startTime = Time::Now();
    while (true) {
        // Pausing first lets the caller store the handle before the first callback, which may want
        // to stop this routine through it.
        co_await Pause(startTime);
        onStep(resource, count);
    }
}

Routine MoveResourceController::Fly(ResourceType resource, Route route) {
    // A flight over the cap is dropped, not queued, so callers must not count on an arrival.
    if (curAnimatedObjects >= maxAnimatedObjects || !route.spawnPoint || !route.targetPoint) co_return;
    const Vector3 start = route.spawnPoint->Position() + route.spawnOffset;
    const Vector3 end = route.targetPoint->Position() + route.targetOffset;
    // From (0, 1, 0) to (4, 0, 0) with an offset of (0, 2, 0), the path bends through (2, 2.5, 0).
    const Vector3 middle = (start + end) / 2.0f + route.centerPointOffset;

    const FlyingModel model(*this, resource, start);
    model->TweenRotation(ToEuler(Random().Rotation()), spinSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(endless, Loop::Incremental);
    // The path leads to where the target stood at launch; the loop below closes the rest.
    const Tween arc = model->TweenPath({middle, end}, arcTime);
    co_await arc;

    // The target may have walked on meanwhile, or be gone.
    while (route.targetPoint) {
        const Vector3 goal = route.targetPoint->Position() + route.targetOffset;
        if (Distance(model->Position(), goal) <= arrivalDistance) break;
        // Covers a share of the remaining gap each frame. At 60 frames a second that is a quarter,
        // so a gap of 2 to a still target is under 0.5 after five frames.
        model->SetPosition(Lerp(model->Position(), goal, Time::Delta() * chaseRate));
        co_await NextFrame();
    }
    if (route.targetPoint && route.targetPoint->GetComponent<PlayerController>()) {
        Audio::Play(resource == ResourceType::Gold ? "sounds/coin" : "sounds/pickup", arrivalVolume);
    }

    model->TweenScale(0, shrinkTime);
    // Without this wait the model's destructor would end the shrinking at once and hide it.
    co_await Seconds(shrinkTime);
}

Routine MoveResourceController::FlyMany(ResourceType resource, int count, float time, Route route) {
    const std::vector<int> groups = StepSizes(count, time);
    for (const int partsInGroup : groups) {
        // Each flight is a routine of its own, so stopping this one only holds back groups not yet
        // released. The cap applies to every flight, so fewer than `count` may be seen.
        for (int i = 0; i < partsInGroup; ++i) StartRoutine(Fly(resource, route));
        co_await Seconds(minPause);
    }
}

}  // namespace scrap
