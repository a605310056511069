#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "framework/registry/ISingletonObject.h"
#include "world/LocationKey.h"

namespace scrap {

/// The picture and the name of each location.
class LocationData : public Asset, public ISingletonObject {
public:
    struct LocationSettings {
        static void Describe(Fields<LocationSettings>& fields);

        Sprite locationSprite;
        std::string locationName;
        bool isLocationHaveMainBase = false;
    };

    static void Describe(Fields<LocationData>& fields);

    void OnSingletonCreate() override {}

    /// Empty settings for a location that has none.
    LocationSettings GetLocationSettings(LocationKey key) const { return locationSettings.GetOr(key); }

private:
    Table<LocationKey, LocationSettings> locationSettings;
};

}  // namespace scrap
