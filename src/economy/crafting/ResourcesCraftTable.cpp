/*
 * Registers and describes the asset that holds one crafting recipe, and compares recipes by their
 * resources.
 */
#include "economy/crafting/ResourcesCraftTable.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(ResourcesCraftTable);

void ResourcesCraftTable::CraftResourceData::Describe(Fields<CraftResourceData>& fields) {
    FIELDS(inResource, countInResource, outResource, countOutResource, craftTime);
}

void ResourcesCraftTable::Describe(Fields<ResourcesCraftTable>& fields) { FIELDS(craftData); }

bool ResourcesCraftTable::IsSimular(const ResourcesCraftTable& other) const {
    // Amounts and craft time are ignored: 2 bricks for a nail is similar to 5 bricks for a nail.
    return other.craftData.inResource == craftData.inResource && other.craftData.outResource == craftData.outResource;
}

}  // namespace scrap
