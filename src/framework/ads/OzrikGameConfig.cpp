/*
 * Copies the remote settings into a plain struct, field by field, so that one bad or missing value
 * does not cost the others.
 */
#include "framework/ads/OzrikGameConfig.h"

#include "engine/core/Log.h"

namespace scrap {
namespace {

void ReadText(const Json& delivered, std::string_view name, std::string& text) {
    const Json* value = delivered.Find(name);
    // A missing or null value leaves the text as it was. Nested JSON is turned back into text, so
    // `ApplyRemoteText` can parse it just like a value delivered as a string.
    if (value && !value->IsNull()) text = value->IsString() ? value->AsString() : value->Dump();
}

void ReadNumber(const Json& delivered, std::string_view name, int& number) {
    try {
        // If `AsInt` throws, the assignment does not happen and `number` keeps its default.
        if (const Json* value = delivered.Find(name)) number = value->AsInt();
    } catch (const DataError& error) {
        WarnOfUnreadableRemoteValue(name, error);
    }
}

}  // namespace

// The names are looked up as written, mixed capitals included, so they have to match the delivered
// ones.
OzrikGameConfig OzrikGameConfig::From(const Json& delivered) {
    OzrikGameConfig config;
    ReadText(delivered, "OpenBlockerCostData", config.OpenBlockerCostData);
    ReadText(delivered, "BridgeUpgradeCostData", config.BridgeUpgradeCostData);
    ReadText(delivered, "RVResourceStackData", config.RVResourceStackData);
    ReadText(delivered, "TrashCanData", config.TrashCanData);
    ReadText(delivered, "OfflineIncomeData", config.OfflineIncomeData);
    ReadText(delivered, "ModifiersUpgradesData", config.ModifiersUpgradesData);
    ReadNumber(delivered, "IsMapEnabled", config.IsMapEnabled);
    ReadNumber(delivered, "regionAttackTimePeriod", config.regionAttackTimePeriod);
    return config;
}

void WarnOfUnreadableRemoteValue(std::string_view name, const DataError& error) {
    Log::Warning(fmt::format("The remote value \"{}\" is unreadable and is ignored: {}", name, error.what()));
}

}  // namespace scrap
