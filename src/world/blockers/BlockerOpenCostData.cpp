/*
 * Builds the cost table of the blockers from the remote configuration and answers lookups by key.
 * The remote text is read into JsonData, and each entry that can be paid goes into the table. A
 * key left without an entry costs the default.
 */
#include "world/blockers/BlockerOpenCostData.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/ads/OzrikApp.h"

namespace scrap {

namespace {

constexpr const char* remoteName = "OpenBlockerCostData";

/// A resource that this version does not know could be neither shown nor paid.
bool IsPayable(const ResourceTable& cost) {
    // An empty cost passes as well, since there is nothing in it to reject.
    return std::ranges::all_of(cost, [](const auto& need) { return IsDefined(need.first); });
}

}  // namespace

REGISTER_TYPE(BlockerOpenCostData);

void BlockerOpenCostData::JsonCostData::Describe(Fields<JsonCostData>& fields) { FIELDS(index, cost); }

void BlockerOpenCostData::JsonData::Describe(Fields<JsonData>& fields) { FIELDS(info, openData); }

BlockerOpenCostData::JsonData::JsonData(const CostTable& costs, std::string infoText) : info(std::move(infoText)) {
    for (const auto& [key, cost] : costs) {
        JsonCostData& entry = openData.emplace_back();
        entry.index = key;
        entry.cost.SetResource(cost);
    }
    SortBy(openData, [](const JsonCostData& entry) { return entry.index; });
}

void BlockerOpenCostData::Describe(Fields<BlockerOpenCostData>& fields) { FIELDS(defaultOpenCost, openCostData); }

void BlockerOpenCostData::GetRemoteConfigData() {
    JsonData remote;
    ApplyRemoteText(remoteName, OzrikApp::GameConfig().OpenBlockerCostData, remote);

    openCostData.Clear();
    for (const JsonCostData& entry : remote.openData) {
        const ResourceTable cost = entry.cost.GetResource();
        // One unknown resource drops the whole entry, not just that resource. The key then keeps
        // an earlier accepted entry, or falls back to the default cost.
        if (IsPayable(cost)) {
            SetOpenCost(entry.index, cost);
        } else {
            Log::Warning(fmt::format("{}: blocker {} asks for an unknown resource", remoteName, entry.index));
        }
    }
}

// The reference points into the table or at the default, so don't hold it across
// GetRemoteConfigData, which clears the table.
const ResourceTable& BlockerOpenCostData::GetOpenCost(int blockerUniqueKey) const {
    const ResourceTable* cost = openCostData.Find(blockerUniqueKey);
    return cost ? *cost : defaultOpenCost;
}

}  // namespace scrap
