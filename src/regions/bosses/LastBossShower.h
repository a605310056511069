#pragma once

#include "world/guide/GuideLine.h"

namespace scrap {

class RegionController;

/// Leads the player to the last defender of its region.
class LastBossShower : public GuideLine {
public:
    static void Describe(Fields<LastBossShower>& fields);

private:
    void OnCreate() override;
    void Region_OnShowLastBoss(Object& boss);

    Ref<RegionController> regionController;
};

}  // namespace scrap
