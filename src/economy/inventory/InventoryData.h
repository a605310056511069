#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/core/Event.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// An amount per resource. Amounts are not checked; they only stop at the ends of the 32-bit range.
class InventoryData : public Asset {
public:
    static void Describe(Fields<InventoryData>& fields);

    ResourceTable& ResourcesCount() { return resourcesCount; }

    void AddResource(ResourceType type, int count);
    /// Does nothing for a type without an entry; an entry that falls to 0 or below goes, after the event.
    void RemoveResource(ResourceType type, int count);

    void Save() const;
    /// Gives every resource an entry, and keeps stored entries of types that this version does not know.
    void Load();

    /// Both carry the type and its new amount.
    Event<ResourceType, int> OnResourceAdd;
    Event<ResourceType, int> OnResourceRemove;

private:
    struct InventorySavedData;

    std::string SaveKey() const { return uniqueIdentificator + "_InventoryData"; }

    ResourceTable resourcesCount;
    std::string uniqueIdentificator;
};

}  // namespace scrap
