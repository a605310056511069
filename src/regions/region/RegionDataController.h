#pragma once

#include <string>
#include <vector>

#include "economy/catalogue/SavedResourceData.h"
#include "framework/registry/Singleton.h"
#include "regions/RegionTypes.h"
#include "world/LocationKey.h"

namespace scrap {

class RegionController;
class RegionDefenceBossHelper;

/// What is saved of one region.
struct RegionPartData {
    static void Describe(Fields<RegionPartData>& fields);

    RegionType type{};
    LocationKey location{};
    bool isPlayerRegion = false;
    SavedResourceData resourceData;
    bool isCatchedOnMap = false;
    std::vector<RegionDefendersType> killedRegionDefenceBosses;
    std::vector<HireZuvoType> hiredRegionZuvo;
    bool isPlayerCathRegionOnce = false;
    std::string uniqueId;
};

/// Keeps the records of all regions, and knows the region that is loaded.
class RegionDataController : public Component, public ISingletonObject {
public:
    using RegionPartData = scrap::RegionPartData;

    struct RegionSaveData {
        static void Describe(Fields<RegionSaveData>& fields);

        std::vector<RegionPartData> regionDataList;
    };

    /// Loaded afresh at every call.
    RegionSaveData GetAllRegions() const;
    /// A new record when there is none.
    RegionPartData GetRegionData(const std::string& uniqueId) const;
    /// Replaces the record of the same location.
    void SaveRegionsData(const RegionPartData& record) const;

    /// Empty in a location without a region.
    Ref<RegionController> CurrentRegion() const { return currentRegion; }
    void SetCurrentRegion(Ref<RegionController> region) { currentRegion = region; }

    void RegisterRegionDefenders(RegionType region, RegionDefendersType type, RegionDefenceBossHelper& defender) {
        OnRegisteredDefenceZuvo(region, type, defender);
    }
    Event<RegionType, RegionDefendersType, RegionDefenceBossHelper&> OnRegisteredDefenceZuvo;

private:
    Ref<RegionController> currentRegion;
};

}  // namespace scrap
