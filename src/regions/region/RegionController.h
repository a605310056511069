#pragma once

#include "framework/save/IGetUniqueId.h"
#include "regions/region/RegionDataController.h"

namespace scrap {

/// The region of a location: who holds it, and which of its defenders have fallen.
class RegionController : public Component, public IGetUniqueId {
public:
    static void Describe(Fields<RegionController>& fields);

    void Save();
    /// Notes that the world map has played the capture.
    void CatchOnMap();

    scrap::RegionType RegionType() const { return regionType; }
    LocationKey Location() const { return location; }
    const std::vector<RegionDefendersType>& KilledRegionDefence() const { return data.killedRegionDefenceBosses; }
    bool IsCatchedOnMap() const { return data.isCatchedOnMap; }

    bool IsPlayerRegion = false;
    /// One defender is left.
    Event<Object&> OnShowLastBoss;

private:
    void OnCreate() override;

    scrap::RegionType regionType{};
    LocationKey location{};
    RegionPartData data;
};

}  // namespace scrap
