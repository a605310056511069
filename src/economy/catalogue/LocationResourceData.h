#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "framework/registry/ISingletonObject.h"
#include "world/LocationKey.h"

namespace scrap {

/// The resources that each location features, in the order in which the inventory panel lists them.
class LocationResourceData : public Asset, public ISingletonObject {
public:
    struct LocationResourceSettingsData {
        static void Describe(Fields<LocationResourceSettingsData>& fields);

        ResourceType resourceType{};
        bool isShowInLoadingScreen = false;
    };
    using Settings = std::vector<LocationResourceSettingsData>;

    static void Describe(Fields<LocationResourceData>& fields);

    /// Empty for a location without an entry.
    const Settings& GetSettings(LocationKey key) const;

private:
    Table<LocationKey, Settings> locationResourceData;
};

}  // namespace scrap
