#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Gives its scene a navigation mesh. When it is created it bakes the scene's enabled solid colliders, but
/// for those that are not `baked` and those of bodies, agents and movers. Later changes to colliders do not
/// count; a `NavObstacle` does. One surface is in use at a time: the one baked last.
class NavSurface : public Component {
public:
    static void Describe(Fields<NavSurface>& fields);

    void Bake();

    /// The layers that can be walked on. Other colliders only stand in the way, unless they are low as a step.
    LayerMask floorLayers;
    /// How far the mesh keeps from walls and edges.
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float maxSlope = 45;
    float cellSize = 0.2f;

private:
    void OnCreate() override { Bake(); }
    void OnDestroy() override;
};

}  // namespace scrap
