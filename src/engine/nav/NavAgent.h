#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace scrap {

class NavRoute;

/// Walks its object over the navigation mesh to a destination, round other agents. Enabling it puts it on
/// the mesh and disabling it drops its path; while it is disabled or off the mesh, orders do nothing.
class NavAgent : public Component {
public:
    static void Describe(Fields<NavAgent>& fields);
    NavAgent();
    ~NavAgent() override;

    /// Enabled, and standing on the mesh.
    bool IsOnMesh() const;
    /// Finds the path at once, also while stopped; it ends as near to `point` as the mesh allows.
    void SetDestination(Vector3 point);
    /// Until it has come to rest at the path's end.
    bool HasPath() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// Exactly zero at rest.
    Vector3 Velocity() const { return velocity; }

    /// A stopped agent brakes and keeps its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value);
    /// Puts it on the mesh nearest to `point` at once, without a path. A disabled one is just put there.
    void Warp(Vector3 point);
    /// Shoves it, sliding along the mesh's edges.
    void Move(Vector3 offset);

    float speed = 3.5f;
    float acceleration = 16;
    /// Degrees a second at which it faces its way; 0 leaves its rotation alone.
    float turnSpeed = 540;
    float stoppingDistance = 0;
    /// The room that it keeps from other agents.
    float radius = 0.4f;
    /// 0 to 99: the one with the higher number gives way.
    int avoidancePriority = 50;

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    /// The velocity that it would like if it were alone.
    Vector3 WantedVelocity() const;
    /// The way of `seconds`: `shove` is how far the others push it.
    void Walk(Vector3 wanted, Vector3 shove, float seconds);
    void Arrive();
    void FaceWay(float seconds);
    void PlaceObject();

    std::unique_ptr<NavRoute> route;
    Vector3 velocity{0};
    bool stopped = false;
    /// Which of the frames it walks in while it is out of view, and the time that it has let pass since.
    unsigned slot = 0;
    float unwalkedTime = 0;
};

}  // namespace scrap
