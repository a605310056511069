/*
 * Compares three accounts of who defends a location's region: the bosses standing in the scene,
 * the defenders recorded for the region together with its own count, and the zones on the map.
 * Bosses are checked one by one against the region's type, the rest as whole lists. Disagreements
 * are reported and nothing is changed.
 */
#include <algorithm>

#include "engine/core/Errors.h"
#include "playtest/Driver.h"
#include "playtest/content/ContentCheck.h"
#include "regions/bosses/RegionDefenceBossHelper.h"
#include "regions/map/MapBuilder.h"
#include "regions/region/RegionController.h"
#include "world/tiles/LocationController.h"

namespace scrap {
namespace {

// Takes a copy to sort, so lists that differ only in order give the same text. Repeats are kept: a
// type listed twice does not match the same type listed once.
std::string NamesOf(std::vector<RegionDefendersType> defenders) {
    std::ranges::sort(defenders);
    std::string names;
    for (const RegionDefendersType defender : defenders) names += (names.empty() ? "" : ", ") + NameOf(defender);
    return names.empty() ? "none" : names;
}

/// A boss counts for the region that it names, while the map shows a zone for every boss of the region's location:
/// the three must agree, or the region falls too early, the map keeps a marker and a kill is never recorded.
void CheckRegion(Driver&, const LocationController& location, Json&) {
    const Scene& scene = location.GetObject().GetScene();
    const std::string where = NameOf(location.GetLocationKey());
    const auto regions = scene.FindComponents<RegionController>();
    // With several regions the check still goes on, using the first one found.
    if (regions.size() > 1) Errors::Report(fmt::format("{}: has {} regions", where, regions.size()));
    const Ref<RegionController> region = regions.empty() ? nullptr : regions.front();

    // Runs before the return for a missing region, so that in a location without one every boss is
    // reported, with "none" as the region.
    for (const auto& boss : scene.FindComponents<RegionDefenceBossHelper>()) {
        if (region && boss->regionType == region->RegionType()) continue;
        Errors::Report(fmt::format("{}: {}: the boss {} defends {}, but the location's region is {}", where,
                                   boss->GetObject().Path(), NameOf(boss->zuvoType), NameOf(boss->regionType),
                                   region ? NameOf(region->RegionType()) : "none"));
    }
    if (!region) return;

    std::vector<RegionDefendersType> defenders;
    for (const auto& [type, defender] :
         Driver::Find<RegionDataController>().GetAllRegionDefenceZuvo(region->RegionType())) {
        defenders.push_back(type);
    }
    const std::vector<RegionDefendersType> zones =
        Driver::Find<MapBuilder>().ZoneDefenders().GetOr(region->RegionType());
    const std::string shown = NamesOf(zones);
    // The names and the count are compared separately: defenders B, A and zones A, B agree as "A,
    // B", yet a region that counts 3 is still reported.
    if (NamesOf(defenders) != shown || region->DefenderCount() != std::ssize(zones)) {
        Errors::Report(fmt::format("{}: {} counts {} defenders ({}), but the map shows {} zones ({})", where,
                                   NameOf(region->RegionType()), region->DefenderCount(), NamesOf(defenders),
                                   zones.size(), shown));
    }
}

const LocationCheck regions{"regions", CheckRegion};

}  // namespace
}  // namespace scrap
