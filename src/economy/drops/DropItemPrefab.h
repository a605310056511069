#pragma once

#include "economy/drops/PickupBase.h"

namespace scrap {

/// A thrown pickup. It only shows a gain that its giver has credited already.
class DropItemPrefab : public PickupBase {
public:
    /// Makes a pickup in the giver's scene and throws it in an arc; it can be collected once it has landed.
    static DropItemPrefab& Throw(const Prefab& prefab, const Object& giver, Vector3 landingPoint, ResourceType resource,
                                 int count);
    /// A walkable point between `minMaxOffset.x` and `.y` from `center`, give or take `scatter`; else `fallback`,
    /// or without one `center`.
    static Vector3 FindLandingPoint(Vector3 center, Vector2 minMaxOffset, float scatter,
                                    std::optional<Vector3> fallback = {});

    /// Shows the resource, and leaves the pickup closed.
    void Initialization(ResourceType resource, int count);
};

}  // namespace scrap
