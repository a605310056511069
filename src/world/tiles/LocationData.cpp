/*
 * Registers the location settings asset and describes its stored fields: a table of picture, name
 * and main-base flag by location.
 */
#include "world/tiles/LocationData.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(LocationData);

void LocationData::LocationSettings::Describe(Fields<LocationSettings>& fields) {
    FIELDS(locationSprite, locationName, isLocationHaveMainBase);
}

void LocationData::Describe(Fields<LocationData>& fields) { FIELDS(locationSettings); }

}  // namespace scrap
