#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace scrap {

struct PhysicsHit {
    Ref<Collider> collider;
    /// How far the ray or the sphere's centre got.
    float distance = 0;
    Vector3 point{0};
    Vector3 normal{0};
};

/// Whether a query finds trigger colliders too.
enum class Triggers { Include, Ignore };

/// Questions about the enabled colliders of all scenes, as they stand at this very moment.
namespace Physics {

inline const Vector3 gravity{0, -9.81f, 0};

/// The nearest hit. A collider that holds the ray's origin is not hit.
std::optional<PhysicsHit> Raycast(const Ray& ray, float maxDistance = infinity, LayerMask layers = {},
                                  Triggers triggers = Triggers::Include);
/// Everything that a moving sphere touches, nearest first; what it overlaps at its start is at distance 0.
std::vector<PhysicsHit> SweepSphere(const Ray& ray, float radius, float maxDistance = infinity, LayerMask layers = {},
                                    Triggers triggers = Triggers::Include);
/// In the order in which the colliders were switched on.
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = {},
                                         Triggers triggers = Triggers::Include);

/// Whether colliders of these layers block and notice each other, as content/collisions.json has it.
bool LayersMeet(Layer a, Layer b);

/// Only the engine calls these: the first in every fixed step, the second once a frame after them.
void FixedStep();
void FinishFrame();

}  // namespace Physics

}  // namespace scrap
