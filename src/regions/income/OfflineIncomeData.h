#pragma once

#include <string>
#include <vector>

#include "economy/catalogue/ResourceType.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "framework/registry/ISingletonObject.h"
#include "world/LocationKey.h"

namespace scrap {

struct ResourceIncome {
    static void Describe(Fields<ResourceIncome>& fields);

    scrap::ResourceType ResourceType{};
    int ValuePerMinute = 0;
};

/// What the region of one location yields.
struct RegionsIncome {
    static void Describe(Fields<RegionsIncome>& fields);

    /// Without the types that the game does not know.
    ResourceTable GetIncomeTablePerMinute() const;

    LocationKey Location{};
    std::vector<ResourceIncome> Resources;
};

/// What captured regions yield while the game is closed. The remote configuration can overwrite it.
class OfflineIncomeData : public Asset, public ISingletonObject {
public:
    static void Describe(Fields<OfflineIncomeData>& fields);

    void OnSingletonCreate() override { Init(); }
    void Init();
    /// The text to start a remote value from, with the resource numbers listed in `Info`.
    std::string GetJson();

    std::string Info;
    bool OfflineIncomeEnabled = true;
    int MaxHoursOffline = 6;
    /// For each location by itself.
    int MaxResourceAmountPerType = 1000;
    int RvMultiplier = 2;
    std::vector<RegionsIncome> IncomeTable;
};

}  // namespace scrap
