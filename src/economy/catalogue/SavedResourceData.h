#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// The list form of a resource table, in which records and the remote configuration hold costs and amounts.
/// It also reads the short form {"Brick": 5, "Nail": 2}, which content prefers.
struct SavedResourceData {
    struct ResourceCountData {
        static void Describe(Fields<ResourceCountData>& fields);

        ResourceType resourceType{};
        int resourceCount = 0;
    };

    void SetResource(const ResourceTable& table);
    /// Of two entries of one type the later wins.
    ResourceTable GetResource() const;
    /// Throws when a type occurs twice.
    ResourceTable GetAllResources() const;

    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

    std::vector<ResourceCountData> savedData;
};

}  // namespace scrap
