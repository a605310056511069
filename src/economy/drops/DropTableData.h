#pragma once

#include <vector>

#include "economy/catalogue/ResourceType.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// What a source yields, and how many draws it makes.
class DropTableData : public Asset {
public:
    struct DropItemsChance {
        ResourceType resourceType{};
        /// Rounded up to whole draw slots; 0 or less never drops.
        float dropWeight = 0;
    };

    /// Content writes the weights by resource, {"Brick": 3, "Nail": 1}, or just one resource's name.
    struct Chances : std::vector<DropItemsChance> {
        void Read(const Json& json, ReadContext& context);
        Json Write(WriteMode mode) const;
    };

    static void Describe(Fields<DropTableData>& fields);

    int dropCount = 0;
    Chances dropItems;
};

}  // namespace scrap
