/*
 * Holds the tunable figures for offline income, takes remote text over them when the singleton is
 * created, and can write itself out as text.
 */
#include "regions/income/OfflineIncomeData.h"

#include "engine/core/Format.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/ads/OzrikApp.h"

namespace scrap {

REGISTER_TYPE(OfflineIncomeData);

void ResourceIncome::Describe(Fields<ResourceIncome>& fields) { FIELDS(ResourceType, ValuePerMinute); }

void RegionsIncome::Describe(Fields<RegionsIncome>& fields) { FIELDS(Location, Resources); }

ResourceTable RegionsIncome::GetIncomeTablePerMinute() const {
    ResourceTable table;
    for (const ResourceIncome& income : Resources) {
        // A type listed twice is not summed: the later row replaces the earlier one.
        if (IsDefined(income.ResourceType)) table[income.ResourceType] = income.ValuePerMinute;
    }
    return table;
}

void OfflineIncomeData::Describe(Fields<OfflineIncomeData>& fields) {
    FIELDS(Info, OfflineIncomeEnabled, MaxHoursOffline, MaxResourceAmountPerType, RvMultiplier, IncomeTable);
}

void OfflineIncomeData::Init() {
    ApplyRemoteText("OfflineIncomeData", OzrikApp::GameConfig().OfflineIncomeData, *this);
}

std::string OfflineIncomeData::GetJson() {
    std::vector<ResourceType> types = ValuesOf<ResourceType>();
    std::ranges::sort(types);
    // Emptied first, so that repeated calls do not pile up the list, and refilled before the
    // write, because `Info` is itself one of the written fields.
    Info.clear();
    for (const ResourceType type : types) Info += fmt::format("{} = {};\n", static_cast<int>(type), NameOf(type));
    return Record::Write(*this);
}

}  // namespace scrap
