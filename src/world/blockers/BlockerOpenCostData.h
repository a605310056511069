#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "engine/serial/Asset.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

/// What every blocker costs, by its key. The remote configuration supplies the table.
class BlockerOpenCostData : public Asset, public ISingletonObject {
public:
    using CostTable = Table<int, ResourceTable>;

    struct JsonCostData {
        static void Describe(Fields<JsonCostData>& fields);

        int index = 0;
        SavedResourceData cost;
    };

    /// The table as the remote configuration holds it.
    struct JsonData {
        static void Describe(Fields<JsonData>& fields);

        JsonData() = default;
        /// Lists the keys in ascending order.
        JsonData(const CostTable& costs, std::string infoText);

        std::string info;
        std::vector<JsonCostData> openData;
    };

    static void Describe(Fields<BlockerOpenCostData>& fields);

    void OnSingletonCreate() override { GetRemoteConfigData(); }
    /// Replaces the whole table. Of two entries for one key the later wins.
    void GetRemoteConfigData();

    /// The default cost for a key without an entry.
    const ResourceTable& GetOpenCost(int blockerUniqueKey) const;
    bool IsHasBlockerKey(int blockerKey) const { return openCostData.Contains(blockerKey); }
    void SetOpenCost(int blockerKey, ResourceTable cost) { openCostData[blockerKey] = std::move(cost); }

private:
    ResourceTable defaultOpenCost;
    CostTable openCostData;
};

}  // namespace scrap
