#include "regions/region/RegionDataController.h"

#include "framework/save/SaveLoadSystem.h"

namespace scrap {
namespace {

constexpr const char* saveKey = "RegionData";

}  // namespace

REGISTER_TYPE(RegionDataController);

void RegionPartData::Describe(Fields<RegionPartData>& fields) {
    FIELDS(type, location, isPlayerRegion, resourceData, isCatchedOnMap, killedRegionDefenceBosses, hiredRegionZuvo,
           isPlayerCathRegionOnce, uniqueId);
}

void RegionDataController::RegionSaveData::Describe(Fields<RegionSaveData>& fields) { FIELDS(regionDataList); }

RegionDataController::RegionSaveData RegionDataController::GetAllRegions() const {
    return SaveLoadSystem::Load<RegionSaveData>(saveKey);
}

RegionPartData RegionDataController::GetRegionData(const std::string& uniqueId) const {
    const std::vector<RegionPartData> records = GetAllRegions().regionDataList;
    const auto record = std::ranges::find(records, uniqueId, &RegionPartData::uniqueId);
    return record == records.end() ? RegionPartData{} : *record;
}

void RegionDataController::SaveRegionsData(const RegionPartData& record) const {
    RegionSaveData all = GetAllRegions();
    const auto earlier = std::ranges::find(all.regionDataList, record.location, &RegionPartData::location);
    if (earlier == all.regionDataList.end()) {
        all.regionDataList.push_back(record);
    } else {
        *earlier = record;
    }
    SaveLoadSystem::Save(saveKey, all);
}

}  // namespace scrap
