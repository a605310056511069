/*
 * Pays out loot to whoever made the kill, straight into that owner's inventory. A death without an
 * owner, or by one that has no inventory, yields nothing.
 */
#include "economy/drops/DeathDrop.h"

#include "economy/drops/DropGenerator.h"
#include "economy/drops/LootFlight.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "framework/registry/Singleton.h"
#include "player/health/Damagable.h"

namespace scrap {

REGISTER_TYPE(DeathDrop);

void DeathDrop::Describe(Fields<DeathDrop>& fields) { FIELDS(damagable, dropTable); }

void DeathDrop::Validate() {
    if (!damagable) damagable = GetObject().RequireComponent<Damagable>();
}

void DeathDrop::Start() { damagable->OnDeathWithOwner.Subscribe(this, &DeathDrop::DropItems); }

void DeathDrop::DropItems(Ref<Object> owner) {
    if (!owner || damagable->WasAlreadyDead()) return;
    auto* inventory = owner->GetComponent<InventoryDataHolder>();
    if (!inventory) return;
    const auto& generator = Singleton::GetSingleton<DropGenerator>();
    // Each draw stands alone, so one type can come up several times; a table where nothing can
    // drop still gives dropCount units of Gold.
    for (int draw = 0; draw < dropTable->dropCount; ++draw) {
        GiveLoot(generator.GenerateDrop(*dropTable), 1, GetObject(), *inventory, 1);
    }
}

}  // namespace scrap
