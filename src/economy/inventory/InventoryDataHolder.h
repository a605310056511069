#pragma once

#include "economy/inventory/InventoryData.h"
#include "engine/scene/Component.h"

namespace scrap {

/// The inventory of a character or a place. The player's loads when it is created and saves after every change.
class InventoryDataHolder : public Component {
public:
    static void Describe(Fields<InventoryDataHolder>& fields);

    void AddResource(ResourceType type, int count);
    void RemoveResource(ResourceType type, int count);

    int GetResource(ResourceType type) const { return GetAllResource().GetOr(type); }
    /// The live table: copy it before a loop that moves resources.
    const ResourceTable& GetAllResource() const { return Inventory().ResourcesCount(); }
    /// False for a type without an entry, even for a count of 0.
    bool HasResource(ResourceType type, int count) const;
    bool HasResource(const ResourceTable& amounts) const;

    /// An inventory of negative capacity is never full and never empty.
    bool IsInventoryFull() const;
    bool IsInventoryEmty() const;

    /// Both carry the type and its new amount.
    Event<ResourceType, int> OnResourceAdd;
    Event<ResourceType, int> OnResourceRemove;

private:
    void OnCreate() override;
    void OnDestroy() override;

    InventoryData& Inventory() const { return inventoryData ? *inventoryData : ownInventory; }
    std::int64_t TotalAmount() const;

    bool isPlayer = false;
    Ref<InventoryData> inventoryData;
    int maxItemsInInventory = 0;

    /// Serves when content names no inventory.
    mutable InventoryData ownInventory;
};

}  // namespace scrap
