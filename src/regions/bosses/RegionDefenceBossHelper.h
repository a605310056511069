#pragma once

#include "engine/scene/Component.h"
#include "regions/RegionTypes.h"

namespace scrap {

class RegionBossControllerBase;

/// Registers the boss on its object as one of a region's defenders, and reports its death to analytics.
class RegionDefenceBossHelper : public Component {
public:
    static void Describe(Fields<RegionDefenceBossHelper>& fields);

    RegionBossControllerBase& RegionBoss() const { return *regionBoss; }

    RegionType regionType = RegionType::Region_Suburbs;
    RegionDefendersType zuvoType = RegionDefendersType::Boss_0;

private:
    void Validate() override;
    void Start() override;
    void Boss_OnDeath();

    Ref<RegionBossControllerBase> regionBoss;
};

}  // namespace scrap
