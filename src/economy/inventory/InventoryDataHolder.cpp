/*
 * Puts an inventory on a scene object: it passes changes to the data, repeats the data's events as
 * its own and answers questions about amounts and capacity. For the player it also loads at
 * creation and saves after each change made through it. Changes made directly on the data raise
 * the events but are not saved here.
 */
#include "economy/inventory/InventoryDataHolder.h"

namespace scrap {

REGISTER_TYPE(InventoryDataHolder);

void InventoryDataHolder::Describe(Fields<InventoryDataHolder>& fields) {
    FIELDS(isPlayer, inventoryData, maxItemsInInventory);
    fields.Inspect<&InventoryDataHolder::GetAllResource>("amounts");
}

void InventoryDataHolder::OnCreate() {
    InventoryData& inventory = Inventory();
    if (isPlayer) inventory.Load();
    inventory.OnResourceAdd.Subscribe(this, [this](ResourceType type, int amount) { OnResourceAdd(type, amount); });
    inventory.OnResourceRemove.Subscribe(this,
                                         [this](ResourceType type, int amount) { OnResourceRemove(type, amount); });
}

// Empties the table in memory without saving, so the player's stored amounts remain for the next
// load.
void InventoryDataHolder::OnDestroy() { Inventory().ResourcesCount().Clear(); }

void InventoryDataHolder::AddResource(ResourceType type, int count) {
    Inventory().AddResource(type, count);
    if (isPlayer) Inventory().Save();
}

void InventoryDataHolder::RemoveResource(ResourceType type, int count) {
    Inventory().RemoveResource(type, count);
    if (isPlayer) Inventory().Save();
}

bool InventoryDataHolder::HasResource(ResourceType type, int count) const {
    const int* amount = GetAllResource().Find(type);
    return amount && *amount >= count;
}

bool InventoryDataHolder::HasResource(const ResourceTable& amounts) const {
    // Each listed type has to be covered by itself; an empty table is always covered.
    return std::ranges::all_of(amounts, [this](const auto& entry) { return HasResource(entry.first, entry.second); });
}

bool InventoryDataHolder::IsInventoryFull() const {
    // A capacity of 0 counts as full from the start, and as empty too while nothing is held.
    return maxItemsInInventory >= 0 && TotalAmount() >= maxItemsInInventory;
}

bool InventoryDataHolder::IsInventoryEmty() const { return maxItemsInInventory >= 0 && TotalAmount() <= 0; }

std::int64_t InventoryDataHolder::TotalAmount() const {
    // Summed in 64 bits, since two amounts near the 32-bit limit would already overflow an int.
    std::int64_t total = 0;
    for (const auto& [type, amount] : GetAllResource()) total += amount;
    return total;
}

}  // namespace scrap
