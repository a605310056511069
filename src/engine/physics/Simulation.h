#pragma once

#include <map>
#include <memory>
#include <vector>

namespace scrap {

class DynamicBody;
class RigidBody;

/// The dynamic bodies in a Bullet world. That world holds stand-ins for the solid colliders near the bodies
/// that are awake, and nothing else of the scene; while all bodies sleep it is not stepped.
class Simulation {
public:
    static Simulation& Get();
    Simulation();
    ~Simulation();

    /// It joins at the next step, by when the rest of its ragdoll has been switched on.
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void Step();
    /// Puts the objects between the last two steps, so that they move smoothly at any frame rate.
    void PoseObjects();

private:
    struct World;
    struct StandIn;

    void AdmitNewcomers();
    DynamicBody* Find(const RigidBody* body) const;
    void RefreshStandIns();

    std::unique_ptr<World> world;
    /// By the serial of their colliders.
    std::map<std::uint64_t, std::unique_ptr<StandIn>> standIns;
    /// Parents come before their children.
    std::vector<std::unique_ptr<DynamicBody>> bodies;
    std::vector<RigidBody*> newcomers;
};

}  // namespace scrap
