/*
 * Ties a boss to its region's records: on start it hands itself to the region data and subscribes
 * to the boss's death, which it passes on to analytics under the same region and defender type.
 * Start subscribes through `regionBoss`, so Validate has to fill it first.
 */
#include "regions/bosses/RegionDefenceBossHelper.h"

#include "framework/analytics/AnalyticsController.h"
#include "framework/registry/Singleton.h"
#include "regions/bosses/RegionBossControllerBase.h"
#include "regions/region/RegionDataController.h"

namespace scrap {

REGISTER_TYPE(RegionDefenceBossHelper);

void RegionDefenceBossHelper::Describe(Fields<RegionDefenceBossHelper>& fields) { FIELDS(regionType, zuvoType); }

void RegionDefenceBossHelper::Validate() { regionBoss = GetObject().RequireComponent<RegionBossControllerBase>(); }

void RegionDefenceBossHelper::Start() {
    Singleton::GetSingleton<RegionDataController>().RegisterRegionDefenders(regionType, zuvoType, *this);
    regionBoss->OnDeath.Subscribe(this, &RegionDefenceBossHelper::Boss_OnDeath);
}

void RegionDefenceBossHelper::Boss_OnDeath() {
    Singleton::GetSingleton<AnalyticsController>().RegionBossKilled(regionType, zuvoType);
}

}  // namespace scrap
