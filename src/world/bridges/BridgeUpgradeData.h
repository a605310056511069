#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

/// The cost of one level of a bridge.
struct UpgradeLevel {
    static void Describe(Fields<UpgradeLevel>& fields);

    ResourceTable resources;
};

/// The levels of a staged bridge.
class BridgeUpgradeData : public Asset, public ISingletonObject {
public:
    static void Describe(Fields<BridgeUpgradeData>& fields);

    /// For authors: refills the levels from the remote text `BridgeUpgradeCostData`. After a header, each line is
    /// "LEVEL,INDEX-name,AMOUNT,...", and one that starts with a comma continues the line before. INDEX counts the
    /// resource types from 0. A mistake throws `DataError`; the levels before it stay.
    void ParceCSV();

    std::vector<UpgradeLevel> upgradeData;
};

}  // namespace scrap
