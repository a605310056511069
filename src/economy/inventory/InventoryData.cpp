/*
 * Keeps the amounts of one inventory in a table, announces changes and converts the table to and
 * from a saved record. Adding creates a missing entry, while removing ignores one. Save and Load
 * raise no events, so listeners learn of loaded amounts only by reading the table.
 */
#include "economy/inventory/InventoryData.h"

#include "framework/save/SaveLoadSystem.h"

namespace scrap {

REGISTER_TYPE(InventoryData);

struct InventoryData::InventorySavedData {
    struct ResourceCount {
        static void Describe(Fields<ResourceCount>& fields) { FIELDS(type, count); }

        ResourceType type{};
        int count = 0;
    };

    static void Describe(Fields<InventorySavedData>& fields) { FIELDS(savedResources); }

    std::vector<ResourceCount> savedResources;
};

void InventoryData::Describe(Fields<InventoryData>& fields) { FIELDS(resourcesCount, uniqueIdentificator); }

void InventoryData::AddResource(ResourceType type, int count) {
    int& amount = resourcesCount[type];
    // The sum is made in double because an int could overflow: 2147483600 plus 100 stops at
    // 2147483647.
    amount = TruncateToInt(static_cast<double>(amount) + count);
    OnResourceAdd(type, amount);
}

void InventoryData::RemoveResource(ResourceType type, int count) {
    int* amount = resourcesCount.Find(type);
    if (!amount) return;
    *amount = TruncateToInt(static_cast<double>(*amount) - count);
    // Listeners run while the entry still exists, even when its amount has just reached 0.
    OnResourceRemove(type, *amount);
    // A listener may have changed the table.
    if (resourcesCount.GetOr(type) <= 0) resourcesCount.Remove(type);
}

void InventoryData::Save() const {
    InventorySavedData record;
    for (const auto& [type, count] : resourcesCount) record.savedResources.push_back({type, count});
    SaveLoadSystem::Save(SaveKey(), record, /*indented=*/true);
}

void InventoryData::Load() {
    resourcesCount.Clear();
    // The zeros go in first, so a resource that the record lacks reads 0 and stored amounts
    // overwrite the rest.
    for (const ResourceType type : ValuesOf<ResourceType>()) resourcesCount[type] = 0;
    const auto record = SaveLoadSystem::Load<InventorySavedData>(SaveKey());
    for (const auto& [type, count] : record.savedResources) resourcesCount[type] = count;
}

}  // namespace scrap
