/*
 * Keeps the box listed with the navigation world while it is enabled, and reports a new box the
 * same way as a moved object, so that the mesh follows.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavWorld.h"

namespace scrap {

REGISTER_TYPE(NavObstacle);

void NavObstacle::Describe(Fields<NavObstacle>& fields) { FIELDS(center, size); }

void NavObstacle::SetBox(Vector3 newCenter, Vector3 newSize) {
    center = newCenter;
    size = newSize;
    OnTransformChanged();
}

void NavObstacle::OnEnable() {
    WatchTransform();
    NavWorld::Get().Add(*this);
}

void NavObstacle::OnDisable() { NavWorld::Get().Remove(*this); }

void NavObstacle::OnTransformChanged() {
    if (IsActiveAndEnabled()) NavWorld::Get().NoteObstacleChange();
}

}  // namespace scrap
