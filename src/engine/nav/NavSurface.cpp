/*
 * Picks the scene's active colliders that count as scenery and hands their world shapes to the
 * navigation world, which bakes the mesh from them.
 */
#include "engine/nav/NavSurface.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace scrap {
namespace {

// The search goes up through the parents, because a collider on a child moves along with the body
// above it.
bool MovesAbout(const Object& object) {
    return object.GetComponentInParent<RigidBody>() || object.GetComponentInParent<NavAgent>() ||
           object.GetComponentInParent<CapsuleMover>();
}

bool IsScenery(const Collider& collider) {
    return collider.baked && collider.IsEnabled() && !collider.IsTrigger() && !MovesAbout(collider.GetObject());
}

}  // namespace

REGISTER_TYPE(NavSurface);

void NavSurface::Describe(Fields<NavSurface>& fields) {
    FIELDS(floorLayers, agentRadius, agentHeight, stepHeight, maxSlope, cellSize);
}

void NavSurface::Bake() {
    if (cellSize <= 0) throw DataError("cellSize must be above 0");
    std::vector<NavSolid> solids;
    for (const Ref<Collider>& collider : GetObject().GetScene().FindComponents<Collider>(Search::ActiveOnly)) {
        if (!IsScenery(*collider)) continue;
        const Shape shape = collider->WorldShape();
        if (shape.kind == Shape::Kind::Nothing) continue;
        solids.push_back(
            {shape, shape.kind == Shape::Kind::Box && floorLayers.Contains(collider->GetObject().GetLayer())});
    }
    NavWorld::Get().Bake(*this, solids);
}

void NavSurface::OnDestroy() { NavWorld::Get().Drop(*this); }

}  // namespace scrap
