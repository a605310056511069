/*
 * Reads and writes weighted drop lists. A bare "Brick" is read as Brick with weight 1, and is
 * written back in the long form, {"Brick": 1}.
 */
#include "economy/drops/DropTableData.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(DropTableData);

void DropTableData::Describe(Fields<DropTableData>& fields) { FIELDS(dropCount, dropItems); }

void DropTableData::Chances::Read(const Json& json, ReadContext& context) {
    Table<ResourceType, float> weights;
    if (json.IsString()) {
        weights[ReadAs<ResourceType>(json)] = 1;
    } else {
        ReadValue(json, weights, context);
    }
    // Entries from an earlier read are dropped, so reading replaces the list.
    clear();
    for (const auto& [type, weight] : weights) push_back({type, weight});
}

Json DropTableData::Chances::Write(WriteMode mode) const {
    Table<ResourceType, float> weights;
    for (const auto& [type, weight] : *this) weights[type] = weight;
    return WriteValue(weights, mode);
}

}  // namespace scrap
