#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

// The remote configuration holds these numbers.
NAMED_ENUM(ResourceStackType, Lvl_0, Lvl_1, Lvl_2, Lvl_3, Lvl_4, Lvl_5, Lvl_6, Lvl_7, Lvl_8, Lvl_9);

struct RvResourceStackLevelData {
    static void Describe(Fields<RvResourceStackLevelData>& fields);

    ResourceStackType level{};
    int resourceCount = 0;
};

struct RvResourceStackModeldata {
    static void Describe(Fields<RvResourceStackModeldata>& fields);

    ResourceType resource{};
    Prefab model;
};

/// How much a resource stack of each level holds, which the remote configuration can overwrite, and the pile of each
/// resource. Of two entries for one level or resource the later wins.
class RVResourceStackData : public Asset, public ISingletonObject {
public:
    static void Describe(Fields<RVResourceStackData>& fields);

    void OnSingletonCreate() override;

    const Table<ResourceStackType, int>& ResourceCountData();
    /// 30 for a level without an entry, or with a negative one.
    int GetResourceCount(ResourceStackType level);
    /// Empty for a resource without an entry.
    Prefab GetResourceModel(ResourceType type) const { return resourceModelDataTable.GetOr(type); }
    /// For authors: the levels in the form of the remote text.
    std::string GetJson() const;

private:
    std::vector<RvResourceStackLevelData> resourceListData;
    std::vector<RvResourceStackModeldata> resourceModelData;
    Table<ResourceStackType, int> resourceCountData;
    Table<ResourceType, Prefab> resourceModelDataTable;
};

}  // namespace scrap
