/*
 * Places one model from the can's drop table under each listed object, once at start.
 */
#include "economy/trash/TrashSamples.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "economy/trash/TrashCan.h"
#include "framework/registry/Singleton.h"

namespace scrap {

REGISTER_TYPE(TrashSamples);

void TrashSamples::Describe(Fields<TrashSamples>& fields) { FIELDS(places); }

void TrashSamples::Start() {
    const auto& items = GetObject().RequireComponent<TrashCan>().GetDropTableData().dropItems;
    // An empty table would make the remainder below divide by zero.
    if (items.empty()) return;
    const auto& catalogue = Singleton::GetSingleton<ResourcesHelpData>();
    for (std::size_t index = 0; index < places.size(); ++index) {
        // Five places and two resources give the indices 0, 1, 0, 1, 0.
        const ResourceType type = items[index % items.size()].resourceType;
        catalogue.GetResourceData(type).resourceModelPrefab.Instantiate(places[index].Get());
    }
}

}  // namespace scrap
