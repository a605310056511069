#pragma once

#include <vector>

#include "engine/serial/Fields.h"
#include "regions/RegionTypes.h"

namespace scrap {

/// The record of the boss zones whose capture the world map has played.
struct CapturedZonesData {
    struct CapturedZones {
        static void Describe(Fields<CapturedZones>& fields) { FIELDS(region, defenders); }

        RegionType region{};
        std::vector<RegionDefendersType> defenders;
    };

    static void Describe(Fields<CapturedZonesData>& fields) { FIELDS(CapturedZonesList); }

    std::vector<CapturedZones> CapturedZonesList;
};

}  // namespace scrap
