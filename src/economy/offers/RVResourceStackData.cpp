/*
 * Supplies the amount and the pile model of resource stacks. On creation the authored amounts pass
 * through the remote text and both lookup tables are reset; the models are entered at once, the
 * amounts on the first query.
 */
#include "economy/offers/RVResourceStackData.h"

#include "engine/serial/TypeRegistry.h"
#include "framework/ads/OzrikApp.h"
#include "framework/ads/OzrikGameConfig.h"

namespace scrap {

REGISTER_TYPE(RVResourceStackData);

namespace {

constexpr int usualCount = 30;

/// All that the remote text may change.
struct RemoteLevels {
    static void Describe(Fields<RemoteLevels>& fields) { FIELDS(resourceListData); }

    std::vector<RvResourceStackLevelData> resourceListData;
};

}  // namespace

void RvResourceStackLevelData::Describe(Fields<RvResourceStackLevelData>& fields) { FIELDS(level, resourceCount); }

void RvResourceStackModeldata::Describe(Fields<RvResourceStackModeldata>& fields) { FIELDS(resource, model); }

void RVResourceStackData::Describe(Fields<RVResourceStackData>& fields) { FIELDS(resourceListData, resourceModelData); }

void RVResourceStackData::OnSingletonCreate() {
    RemoteLevels levels{resourceListData};
    ApplyRemoteText("RVResourceStackData", OzrikApp::GameConfig().RVResourceStackData, levels);
    resourceListData = levels.resourceListData;
    // Emptied so that the next query builds the amounts from the list just read.
    resourceCountData.Clear();
    resourceModelDataTable.Clear();
    for (const auto& [resource, model] : resourceModelData) resourceModelDataTable[resource] = model;
}

// An empty table counts as not built yet. Negative amounts are skipped and do not replace an
// earlier entry: 40 followed by -1 for one level leaves 40, while 0 is kept as an amount.
const Table<ResourceStackType, int>& RVResourceStackData::ResourceCountData() {
    if (!resourceCountData.IsEmpty()) return resourceCountData;
    for (const auto& [level, count] : resourceListData) {
        if (count >= 0) resourceCountData[level] = count;
    }
    return resourceCountData;
}

int RVResourceStackData::GetResourceCount(ResourceStackType level) {
    return ResourceCountData().GetOr(level, usualCount);
}

std::string RVResourceStackData::GetJson() const { return Record::Write(RemoteLevels{resourceListData}); }

}  // namespace scrap
