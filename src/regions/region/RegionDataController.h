#pragma once

#include <string>
#include <vector>

#include "economy/catalogue/SavedResourceData.h"
#include "engine/core/Event.h"
#include "framework/registry/Singleton.h"
#include "regions/RegionTypes.h"
#include "world/LocationKey.h"

namespace scrap {

class HireZuvoCharacterController;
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

/// Keeps the records of all regions, and knows the loaded region with its defenders and hire spots.
class RegionDataController : public Component, public ISingletonObject {
public:
    using RegionType = scrap::RegionType;
    using HireZuvoType = scrap::HireZuvoType;
    using RegionDefendersType = scrap::RegionDefendersType;
    using RegionPartData = scrap::RegionPartData;
    using HireSpots = Table<HireZuvoType, Ref<HireZuvoCharacterController>>;
    using Defenders = Table<RegionDefendersType, Ref<RegionDefenceBossHelper>>;

    struct RegionSaveData {
        static void Describe(Fields<RegionSaveData>& fields);

        std::vector<RegionPartData> regionDataList;
    };

    /// A region that may have a record of the older form, under its identifier.
    struct RegionMigrateData {
        static void Describe(Fields<RegionMigrateData>& fields);

        std::string uniqueId;
        LocationKey locKey{};
        RegionType regionType{};
    };

    static void Describe(Fields<RegionDataController>& fields);

    /// Loaded afresh at every call.
    RegionSaveData GetAllRegions() const;
    /// A new record when there is none.
    RegionPartData GetRegionData(const std::string& uniqueId) const;
    /// Replaces the record of the same location.
    void SaveRegionsData(const RegionPartData& record) const;

    // A second one of the same type in a region is refused with a warning.
    void RegisterHireZuvo(RegionType region, HireZuvoType type, HireZuvoCharacterController& spot);
    void RegisterRegionDefenders(RegionType region, RegionDefendersType type, RegionDefenceBossHelper& defender);
    HireSpots GetAllRegionHireZuvo(RegionType region);
    Defenders GetAllRegionDefenceZuvo(RegionType region);

    /// Empty in a location without a region.
    Ref<RegionController> CurrentRegion() const { return currentRegion; }
    void SetCurrentRegion(Ref<RegionController> region) { currentRegion = region; }

    Event<RegionType, HireZuvoType, HireZuvoCharacterController&> OnRegisteredHireZuvo;
    Event<RegionType, RegionDefendersType, RegionDefenceBossHelper&> OnRegisteredDefenceZuvo;

private:
    void MigrateOnce() const;

    Table<RegionType, HireSpots> allHireZuvoCharacters;
    Table<RegionType, Defenders> allRegionDefendersCharacters;
    std::vector<RegionMigrateData> regionMigrateData;
    Ref<RegionController> currentRegion;
};

}  // namespace scrap
