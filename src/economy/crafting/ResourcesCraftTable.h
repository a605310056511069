#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// A recipe: so much of one resource for so much of another.
class ResourcesCraftTable : public Asset {
public:
    struct CraftResourceData {
        static void Describe(Fields<CraftResourceData>& fields);

        ResourceType inResource{};
        int countInResource = 0;
        ResourceType outResource{};
        int countOutResource = 0;
        /// Seconds a craft; only the timed stations read it.
        float craftTime = 0;
    };

    static void Describe(Fields<ResourcesCraftTable>& fields);

    /// Recipes count as the same when their two resources are, whatever the amounts and the time.
    bool IsSimular(const ResourcesCraftTable& other) const;

    CraftResourceData craftData;
};

}  // namespace scrap
