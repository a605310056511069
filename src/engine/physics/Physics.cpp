/*
 * Answers spatial queries by taking ordered candidates from the collision world and filtering
 * them, and passes the engine's step and frame calls on to the simulation and the trigger tracker.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/TriggerTracker.h"

namespace scrap::Physics {
namespace {

bool IsWanted(const ColliderProxy& proxy, Triggers triggers) { return !proxy.trigger || triggers == Triggers::Include; }

}  // namespace

std::optional<PhysicsHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    for (const PhysicsHit& hit : SweepSphere(ray, 0, maxDistance, layers, triggers)) {
        // Hits come nearest first, and a shape around the origin has distance 0, so the first
        // positive one is the answer.
        if (hit.distance > 0) return hit;
    }
    return {};
}

std::vector<PhysicsHit> SweepSphere(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                    Triggers triggers) {
    std::vector<PhysicsHit> hits;
    // Distances are only right along a unit direction; one of length 2 would halve them.
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    for (const auto& [proxy, gap] : CollisionWorld::Get().Along(unitRay, radius, maxDistance, layers)) {
        if (IsWanted(*proxy, triggers)) hits.push_back({proxy->collider, gap.distance, gap.point, gap.normal});
    }
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers, Triggers triggers) {
    const Shape sphere = Shape::Sphere(center, radius);
    std::vector<Ref<Collider>> found;
    for (const ColliderProxy* proxy : CollisionWorld::Get().Within(sphere.GetBounds(), layers)) {
        // `Within` compares bounds only, so the exact shapes are tested here.
        if (IsWanted(*proxy, triggers) && Overlap(sphere, proxy->shape)) found.emplace_back(proxy->collider);
    }
    return found;
}

bool LayersMeet(Layer a, Layer b) { return CollisionWorld::Get().LayersMetBy(a).Contains(b); }

void FixedStep() { Simulation::Get().Step(); }

void FinishFrame() {
    // Objects are posed first, so the tracker runs after they have moved.
    Simulation::Get().PoseObjects();
    TriggerTracker::Run();
}

}  // namespace scrap::Physics
