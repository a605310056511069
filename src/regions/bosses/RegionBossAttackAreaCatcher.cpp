/*
 * Collects the markers in a strike's reach by sweeping a sphere upward from each check point.
 */
#include "regions/bosses/RegionBossAttackAreaCatcher.h"

#include "engine/core/Lists.h"
#include "engine/physics/Physics.h"

namespace scrap {

REGISTER_TYPE(RegionBossAttackAreaCatcher);

void RegionBossAttackAreaCatcher::Describe(Fields<RegionBossAttackAreaCatcher>& fields) {
    FIELDS(checkPoints, checkRadius);
}

MarkerList RegionBossAttackAreaCatcher::GetAttackAreaObjects() const {
    MarkerList caught;
    for (const auto& point : checkPoints) {
        for (const PhysicsHit& hit : Physics::SweepSphere({point->Position(), Axis::up}, checkRadius)) {
            const Ref<InteractableObjectMarkerBase> marker = hit.collider->GetComponent<InteractableObjectMarkerBase>();
            // Columns can overlap and one object can be hit by several sweeps, so duplicates are
            // dropped. Colliders without a marker do not count.
            if (marker) AddUnique(caught, marker);
        }
    }
    return caught;
}

}  // namespace scrap
