/*
 * Runs the can as a cycle driven by its hit points. A hit arrives in Damagable_OnDamage(), which
 * pays out draws, updates the visible items and the lid, and restarts the quiet time; when that
 * ends, RegenerationRoutine() refills the points and opens the can again. `receivedDamage` carries
 * damage from hit to hit until it buys a draw, and `lastDamagedObject` tells the drop methods
 * whose inventory receives it. Whether the can is empty isn't stored but read from the hit points.
 */
#include "economy/trash/TrashCan.h"

#include "economy/drops/DropGenerator.h"
#include "economy/drops/LootFlight.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/trash/TrashCanData.h"
#include "economy/trash/TrashCanTags.h"
#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/ObjectTags.h"
#include "engine/core/TypeName.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/common/Extensions.h"
#include "framework/registry/Coroutines.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"

namespace scrap {

REGISTER_TYPE(TrashCan);

namespace {

constexpr float shakeTime = 0.5f;
constexpr float itemScaleTime = 0.5f;
constexpr float blockScaleTime = 0.7f;
constexpr float doorTurnTime = 1;
constexpr float doorCloseDelay = 0.7f;
constexpr float refillPause = 0.1f;
constexpr float counterHeight = 2;

// Throws instead of returning null, so the code after Validate() can use these children without a
// check.
template <class Tag>
Object& RequireTagged(const Object& can) {
    const Tag* tag = can.GetComponentInChildren<Tag>();
    if (!tag) throw DataError("a trash can needs a child with " + FullTypeName(typeid(Tag)));
    return tag->GetObject();
}

}  // namespace

void TrashCan::Describe(Fields<TrashCan>& fields) {
    fields.Base<DropInPart>();
    FIELDS(resourceDropCounter, bandType, canDropTable, maxHP, regenerationTime, isRemoteRegenerationTime, isDropTrash);
    FIELDS(hideCounterDelay, maxAnimatedDrop, YCounterOffet, OnOneItemCollect);
    INSPECT(IsEmpty, receivedDamage);
}

void TrashCan::Validate() {
    const Object& can = GetObject();
    model = RequireTagged<ModelMarker>(can);
    onDamageParticlesParrent = RequireTagged<TrashCanDamageVFXParrentMarker>(can);
    trashParrent = RequireTagged<TrashCanTrashParrentMarker>(can);
    door = RequireTagged<TrashCanDoorMarker>(can);
    doorOpenRotationTarget = RequireTagged<TrashCanDoorOpenTargetMarker>(can);
    interactableObjectMarker =
        RequireTagged<DamagableInteractableObjectMarker>(can).GetComponent<DamagableInteractableObjectMarker>();
    if (const auto* block = can.GetComponentInChildren<TrashCanInteractableBlockMarker>()) {
        interactableBlock = block->GetObject();
    }
    // Both limits keep `dropEveryHP` above zero: it is `maxHP` divided by `dropCount`, and
    // ProceedDrop() subtracts it in a loop.
    if (maxHP <= 0 || !canDropTable || canDropTable->dropCount < 1) {
        throw DataError("a trash can needs hit points and a drop table of at least one draw");
    }
}

void TrashCan::Initialization() {
    if (isRemoteRegenerationTime) regenerationTime = Singleton::GetSingleton<TrashCanData>().trashRegenerationTime;
    receivedDamage = 0;
    // 30 hit points and 3 draws make one draw cost 10 damage.
    dropEveryHP = maxHP / static_cast<float>(canDropTable->dropCount);
    // Both poses must be read before CheckToOpenCloseDoor() starts to turn the lid.
    doorClosedRotation = door->LocalEulerAngles();
    doorOpenRotation = doorOpenRotationTarget->LocalEulerAngles();
    ChildInitialization();
    LinkInitialization();

    // These two read the hit points, so they come after LinkInitialization() has set up the marker
    // with `maxHP`.
    CheckAnimatedItems();
    CheckToOpenCloseDoor();
    // Finishes the first turn at once, so that a new can doesn't spend `doorTurnTime` opening.
    door->CompleteTweens();
}

void TrashCan::ChildInitialization() {
    for (Object* item : trashParrent->Children()) {
        trash.emplace_back(item);
        // Taken while the items have their full size, because CheckAnimatedItems() later shrinks
        // them to 0 and needs the scale to grow them back to.
        trashStartScale[item] = item->LocalScale();
    }
    // Items are hidden from the end of the list, so this order empties the can from the top down.
    SortBy(trash, [](const Ref<Object>& item) { return item->Position().y; });
    for (const Object* child : onDamageParticlesParrent->Children()) {
        onDamageParticles.emplace_back(child->RequireComponent<ParticleSystem>());
    }
}

void TrashCan::LinkInitialization() {
    interactableObjectMarker->Initialization(bandType, maxHP);
    HitPoints().OnDamageOwner.Subscribe(this, &TrashCan::Damagable_OnDamage);
}

Damagable& TrashCan::HitPoints() const { return *interactableObjectMarker->damagable; }

bool TrashCan::IsEmpty() const { return HitPoints().IsDead(); }

void TrashCan::SetUsable(bool isUsable) { interactableObjectMarker->SetIsWork(isUsable); }

void TrashCan::Damagable_OnDamage(Object& owner, float damage) {
    // Set before ProceedDrop(), which looks for the inventory on this object.
    lastDamagedObject = owner;
    receivedDamage += damage;
    OnDamageAnimation();
    ProceedDrop();
    CheckAnimatedItems();
    CheckToOpenCloseDoor();
    for (const auto& effect : onDamageParticles) effect->Play();
    PostponeRegeneration();
}

// Also breaks off a refill that is under way: a hit then keeps the points regained so far and
// waits the whole quiet time again. The handle is kept because the routine is started through
// Coroutines, and OnDestroy() has to stop it.
void TrashCan::PostponeRegeneration() {
    Coroutines::StopRoutine(regenerationRoutine);
    regenerationRoutine = Coroutines::StartRoutine(RegenerationRoutine());
}

// Drops

void TrashCan::ProceedDrop() {
    if (!isDropTrash || dropEveryHP <= 0) return;
    auto* inventory = lastDamagedObject->GetComponent<InventoryDataHolder>();
    const auto& dropGenerator = Singleton::GetSingleton<DropGenerator>();
    // Without it the inexact sum of the hits could lose the last share.
    const float tolerance = dropEveryHP / 10;

    ResourceTable drop;
    // With a draw cost of 10 the tolerance is 1. A hit of 19 gives two draws and leaves -1, since
    // 19 + 1 and 9 + 1 both reach 10; the negative rest makes the next draw wait for the full 30.
    // The tolerance thus brings a draw forward but adds none.
    while (receivedDamage + tolerance >= dropEveryHP) {
        // A hitter without an inventory gets nothing, but the damage is still used up below.
        if (inventory) AddResourceToDrop(drop, dropGenerator.GenerateDrop(*canDropTable));
        receivedDamage -= dropEveryHP;
    }
    if (inventory) DropResources(drop, *inventory);
}

// Counts single units for the event and the floating counter, while `drop` gathers them so that
// each resource is handed over once with its sum.
void TrashCan::AddResourceToDrop(ResourceTable& drop, ResourceType type) {
    ++drop[type];
    OnOneItemCollect.Invoke();
    counters.ShowDropCounter(
        type, {resourceDropCounter, Position() + Axis::up * counterHeight, YCounterOffet, hideCounterDelay});
}

void TrashCan::DropResources(const ResourceTable& drop, InventoryDataHolder& inventory) {
    for (const auto& [type, count] : drop) MoveResourcesToInventory(type, count, inventory);
}

void TrashCan::MoveResourcesToInventory(ResourceType type, int count, InventoryDataHolder& inventory) {
    GiveLoot(type, count, GetObject(), inventory, maxAnimatedDrop);
    // IsCollectedByPlayer() also fills `playerController`, so it has to run before the pointer is
    // used here.
    if (IsCollectedByPlayer()) OnCollectedByPlayer(type, count, *playerController);
}

bool TrashCan::IsCollectedByPlayer() {
    if (!lastDamagedObject) return false;
    const Ref<PlayerController> player = TryGetPlayer(*lastDamagedObject);
    // The comparison is needed because TryGetPlayer() returns the remembered player even when
    // someone else made the last hit.
    return player && lastDamagedObject == &player->GetObject();
}

Ref<PlayerController> TrashCan::TryGetPlayer(const Object& collector) {
    // Looks at the collector only until a player has been found; after that the argument has no
    // effect.
    if (!playerController) playerController = collector.GetComponent<PlayerController>();
    return playerController;
}

// Looks

void TrashCan::OnDamageAnimation() const {
    // Brings the model back to rest first, so that shakes from quick hits don't build on each
    // other's offset.
    model->CompleteTweens();
    model->ShakeRotation(shakeTime, Vector3(5));
    model->ShakeScale(shakeTime, Vector3(0.1f));
}

void TrashCan::OnRegenerationAnimation() const {
    constexpr int vibrato = 1;
    model->CompleteTweens();
    model->ShakeRotation(shakeTime, Vector3(1), vibrato);
    model->ShakeScale(shakeTime, {0, 0.15f, 0}, vibrato);
}

void TrashCan::CheckAnimatedItems() const {
    const auto itemCount = static_cast<float>(trash.size());
    // With 5 items and 20 of 30 points, 3.33 is cut to 3: the three lowest items stay and the two
    // above them shrink away.
    const int shown = TruncateToInt(SimpleTypeExtentions::Remap(HitPoints().CurHPCount, 0.0f, maxHP, 0.0f, itemCount));
    for (int index = 0; index < Count(trash); ++index) {
        Object& item = *trash[index];
        // Drops an unfinished shrink together with its callback, which would otherwise switch off
        // an item that is growing again.
        item.KillTweens();
        if (index < shown) {
            item.TweenScale(trashStartScale.At(item), itemScaleTime).OnStart(&item, [&item] { item.SetActive(true); });
        } else {
            item.TweenScale(0, itemScaleTime).OnComplete(&item, [&item] { item.SetActive(false); });
        }
    }
}

void TrashCan::CheckToOpenCloseDoor() {
    // Also drops the callback of an unfinished opening, which could make a can hittable after it
    // was emptied.
    door->KillTweens();
    if (IsEmpty()) {
        CloseDoor();
    } else {
        OpenDoor();
    }
}

void TrashCan::OpenDoor() {
    // The block is scaled between 0 and 1, so its full size has to be a scale of 1.
    if (interactableBlock) interactableBlock->TweenScale(1, blockScaleTime).SetEase(Ease::OutBack);
    // The can takes hits only when the lid has finished turning.
    door->TweenLocalRotation(doorOpenRotation, doorTurnTime).SetEase(Ease::OutBounce).OnComplete(this, [this] {
        SetHittable(true);
    });
}

void TrashCan::CloseDoor() {
    // Takes effect at once, while the lid waits `doorCloseDelay` and is shut 1.7 seconds after the
    // last hit.
    SetHittable(false);
    door->TweenLocalRotation(doorClosedRotation, doorTurnTime).SetEase(Ease::OutBounce).SetDelay(doorCloseDelay);
    if (interactableBlock) interactableBlock->TweenScale(0, blockScaleTime).SetEase(Ease::InBack);
}

// Sets both switches together, `IsGoodMode` being the inverse of `value`.
void TrashCan::SetHittable(bool value) const {
    HitPoints().IsGoodMode = !value;
    interactableObjectMarker->SetInteractabe(value);
}

Routine TrashCan::RegenerationRoutine() {
    co_await Seconds(regenerationTime);
    // Adds one point every `refillPause`, so 30 missing points take about 3 seconds.
    while (HitPoints().CurHPCount < HitPoints().MaxHP) {
        OnRegenerationAnimation();
        HitPoints().Regeneration(1);
        co_await Seconds(refillPause);
    }
    // The can is full again, so a leftover share of damage must not make the first draw of the
    // next round cheaper.
    receivedDamage = 0;
    CheckToOpenCloseDoor();
    CheckAnimatedItems();
}

}  // namespace scrap
