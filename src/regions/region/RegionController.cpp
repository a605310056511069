#include "regions/region/RegionController.h"

namespace scrap {

REGISTER_TYPE(RegionController);

void RegionController::Describe(Fields<RegionController>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(regionType, location);
}

void RegionController::OnCreate() {
    auto& registry = Singleton::GetSingleton<RegionDataController>();
    data = registry.GetRegionData(uniqueIdentificator);
    IsPlayerRegion = data.isPlayerRegion;
    registry.SetCurrentRegion(this);
}

void RegionController::Save() {
    data.uniqueId = uniqueIdentificator;
    data.type = regionType;
    data.location = location;
    data.isPlayerRegion = IsPlayerRegion;
    Singleton::GetSingleton<RegionDataController>().SaveRegionsData(data);
}

void RegionController::CatchOnMap() {
    data.isCatchedOnMap = true;
    Save();
}

}  // namespace scrap
