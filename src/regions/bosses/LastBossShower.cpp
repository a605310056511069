/*
 * Waits for the region controller to report its last boss, then aims the guide line at it and
 * shows the line.
 */
#include "regions/bosses/LastBossShower.h"

#include "regions/region/RegionController.h"

namespace scrap {

REGISTER_TYPE(LastBossShower);

void LastBossShower::Describe(Fields<LastBossShower>& fields) {
    fields.Base<GuideLine>();
    FIELDS(regionController);
}

void LastBossShower::OnCreate() {
    regionController->OnShowLastBoss.Subscribe(this, &LastBossShower::Region_OnShowLastBoss);
}

void LastBossShower::Region_OnShowLastBoss(Object& boss) {
    target = boss;
    ShowLine();
}

}  // namespace scrap
