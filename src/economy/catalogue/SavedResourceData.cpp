/*
 * Converts between a resource table and the list that is saved, and reads both JSON forms but
 * writes the list form.
 */
#include "economy/catalogue/SavedResourceData.h"

namespace scrap {

void SavedResourceData::ResourceCountData::Describe(Fields<ResourceCountData>& fields) {
    FIELDS(resourceType, resourceCount);
}

void SavedResourceData::SetResource(const ResourceTable& table) {
    savedData.clear();
    for (const auto& [type, count] : table) savedData.push_back({type, count});
}

ResourceTable SavedResourceData::GetResource() const {
    ResourceTable table;
    // Assignment overwrites: Brick 5 followed by Brick 2 gives 2, not 7.
    for (const auto& [type, count] : savedData) table[type] = count;
    return table;
}

ResourceTable SavedResourceData::GetAllResources() const {
    ResourceTable table;
    for (const auto& [type, count] : savedData) table.Add(type, count);
    return table;
}

void SavedResourceData::Read(const Json& json, ReadContext& context) {
    // The key savedData decides the form; without it, the whole object is read as a table of names
    // and amounts.
    if (const Json* list = json.Find("savedData")) return ReadValue(*list, savedData, context);
    ResourceTable table;
    ReadValue(json, table, context);
    SetResource(table);
}

Json SavedResourceData::Write(WriteMode mode) const {
    return Json::Members{{"savedData", WriteValue(savedData, mode)}};
}

}  // namespace scrap
