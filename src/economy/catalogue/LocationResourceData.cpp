/*
 * Registers the asset that maps locations to their resources, and looks up one location's list.
 */
#include "economy/catalogue/LocationResourceData.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(LocationResourceData);

void LocationResourceData::LocationResourceSettingsData::Describe(Fields<LocationResourceSettingsData>& fields) {
    FIELDS(resourceType, isShowInLoadingScreen);
}

void LocationResourceData::Describe(Fields<LocationResourceData>& fields) { FIELDS(locationResourceData); }

const LocationResourceData::Settings& LocationResourceData::GetSettings(LocationKey key) const {
    // The result is a reference, so the empty list must outlive the call; all locations without an
    // entry share it.
    static const Settings none;
    const Settings* settings = locationResourceData.Find(key);
    return settings ? *settings : none;
}

}  // namespace scrap
