/*
 * Listens to the can's collect event, adds the modifier's share of the amount to a running sum and
 * gives out the whole units in it. The extra units go through GiveLoot() and show on a counter of
 * their own, which is reused while its hide is still pending.
 */
#include "economy/trash/ExtraDrop.h"

#include "economy/drops/LootFlight.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/modifiers/Modifiers.h"
#include "economy/transfer/ResourceDropCounter.h"
#include "economy/trash/TrashCan.h"
#include "engine/scene/Pool.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(ExtraDrop);

void ExtraDrop::Describe(Fields<ExtraDrop>& fields) {
    FIELDS(dropCounterPrefab, hideCounterDelay, maxAnimatedDrop);
    INSPECT(extraDropSum);
}

void ExtraDrop::Validate() { trashCan = GetObject().RequireComponent<TrashCan>(); }

void ExtraDrop::Start() { trashCan->OnCollectedByPlayer.Subscribe(this, &ExtraDrop::TrashCan_CollectedByPlayer); }

void ExtraDrop::TrashCan_CollectedByPlayer(ResourceType type, int amount, PlayerController& player) {
    const Modifiers& modifiers = *player.modifiers;
    if (!modifiers.upgrades->UpgradesEnabled) return;
    // With a modifier of 0.25, a grab of 3 brings the sum to 0.75 and gives nothing; a grab of 2
    // then makes it 1.25, which gives 1 and carries 0.25. The sum is shared by all resources, so
    // the extra unit is of the type that completes it.
    extraDropSum += modifiers.data.extraDrop.Value() * static_cast<float>(amount);
    const int extra = TruncateToInt(std::floor(extraDropSum));
    if (extra <= 0) return;

    extraDropSum -= static_cast<float>(extra);
    GiveLoot(type, extra, GetObject(), *player.inventoryDataHolder, maxAnimatedDrop);
    ShowExtra(type, extra);
}

void ExtraDrop::ShowExtra(ResourceType type, int extra) {
    constexpr float counterHeight = 2.55f;
    // Once the hide has run, the counter is on its way back to the pool and must not be counted
    // up, so a pending hide is part of the test.
    if (hideCounterTween && dropCounter && dropCounter->visualizeResourseType == type) {
        hideCounterTween.Kill();
        dropCounter->AddValue(extra);
    } else {
        // The counter of another resource makes room.
        hideCounterTween.Complete();
        const Vector3 position = Position() + Axis::up * counterHeight;
        dropCounter = Pool::Spawn<ResourceDropCounter>(dropCounterPrefab, position);
        dropCounter->Setup(type, "+{0}", position, extra);
    }
    hideCounterTween = dropCounter->CallAfter(hideCounterDelay, &ResourceDropCounter::Hide);
}

}  // namespace scrap
