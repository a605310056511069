#include "engine/physics/Simulation.h"

#include "engine/core/Lists.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/DynamicBody.h"

namespace scrap {
namespace {

// Bullet keeps the collision object as the proxy's client object. Its user pointer must lead to a
// CollisionRole before the object is added, since pairs are filtered from that moment on.
struct RoleFilter : btOverlapFilterCallback {
    static const CollisionRole& RoleOf(const btBroadphaseProxy* proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return *static_cast<const CollisionRole*>(object->getUserPointer());
    }

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return RoleOf(a).Meets(RoleOf(b));
    }
};

// A root gives 0, its child 1 and its grandchild 2.
int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

// Colliders of a body that is not kinematic are left out, or a body could run into a fixed copy of
// itself.
bool IsObstacle(const Collider& collider) {
    if (collider.IsTrigger() || dynamic_cast<const CapsuleMover*>(&collider)) return false;
    const RigidBody* body = collider.Body();
    return !body || body->IsKinematic();
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse. The dynamics world keeps pointers
// to all the others, so it has to stay last.
struct Simulation::World {
    /// Bullet's default pools are sized for thousands of contacts.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    World() {
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    }

    RoleFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

struct Simulation::StandIn {
    StandIn(const ColliderProxy& proxy, btDynamicsWorld& home)
        : world(home), role{proxy.collider->GetObject(), proxy.layer}, shapes({proxy.shape}) {
        object.setCollisionShape(shapes.Get());
        object.setUserPointer(&role);
        // Bullet multiplies the frictions of a pair, so the body's alone counts.
        object.setFriction(1);
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object);
    }
    ~StandIn() { world.removeCollisionObject(&object); }

    btDynamicsWorld& world;
    CollisionRole role;
    BulletShapes shapes;
    btCollisionObject object;
    bool needed = true;
};

Simulation& Simulation::Get() { return RunLocal<Simulation>(); }

Simulation::Simulation() = default;
Simulation::~Simulation() = default;

void Simulation::Add(RigidBody& body) { newcomers.push_back(&body); }

// A body may leave before it was ever admitted, so the waiting list is cleared of it first. The
// other bodies let go of it while it still exists.
void Simulation::Remove(RigidBody& body) {
    std::erase(newcomers, &body);
    const DynamicBody* leaving = Find(&body);
    if (!leaving) return;
    for (const auto& other : bodies) other->LetGoOf(*leaving);
    std::erase_if(bodies, [&](const auto& other) { return other.get() == leaving; });
}

// Gives null for a body that is still waiting, and for null itself.
DynamicBody* Simulation::Find(const RigidBody* body) const {
    for (const auto& candidate : bodies) {
        if (&candidate->Component() == body) return candidate.get();
    }
    return nullptr;
}

void Simulation::AdmitNewcomers() {
    if (newcomers.empty()) return;
    if (!world) world = std::make_unique<World>();
    for (RigidBody* body : newcomers) bodies.push_back(std::make_unique<DynamicBody>(*body, world->dynamics));
    // A second pass, once all newcomers have their DynamicBody, so that a child that was added
    // before its parent still finds it.
    for (const RigidBody* body : newcomers) {
        const Joint* joint = body->GetComponent<Joint>();
        const Object* above = body->GetObject().Parent();
        if (!joint || !above) continue;
        if (DynamicBody* parent = Find(above->GetComponentInParent<RigidBody>())) Find(body)->HangFrom(*parent, *joint);
    }
    newcomers.clear();
    SortBy(bodies, [](const auto& body) { return DepthOf(body->Component().GetObject()); });
}

void Simulation::RefreshStandIns() {
    // Mark and sweep: what no awake body reaches in this round stays unneeded and is dropped at
    // the end. Sleeping bodies ask for nothing.
    for (auto& [serial, standIn] : standIns) standIn->needed = false;
    CollisionWorld& colliders = CollisionWorld::Get();
    for (const auto& body : bodies) {
        if (!body->IsAwake()) continue;
        for (const ColliderProxy* proxy : colliders.Within(body->Reach(), colliders.LayersMetBy(body->Role().layer))) {
            if (!IsObstacle(*proxy->collider)) continue;
            auto& standIn = standIns[proxy->serial];
            if (!standIn || !standIn->shapes.Matches({proxy->shape})) {
                standIn = std::make_unique<StandIn>(*proxy, world->dynamics);
            }
            standIn->needed = true;
        }
    }
    std::erase_if(standIns, [](const auto& entry) { return !entry.second->needed; });
}

void Simulation::Step() {
    AdmitNewcomers();
    for (const auto& body : bodies) body->BeforeStep();
    RefreshStandIns();
    // This also holds when there are no bodies at all, so a world that was never built is not
    // touched.
    if (std::none_of(bodies.begin(), bodies.end(), [](const auto& body) { return body->IsAwake(); })) return;
    // With 0 substeps Bullet takes one step of exactly this length and does no interpolation of
    // its own.
    world->dynamics.stepSimulation(Time::FixedDelta(), 0);
    for (const auto& body : bodies) body->AfterStep();
}

// Three separate passes, so that no object moves before all bodies have adopted their pose, and
// none is noted before all have moved. Parents go first, since placing a parent later would drag
// its children along.
void Simulation::PoseObjects() {
    for (const auto& body : bodies) body->AdoptPose();
    for (const auto& body : bodies) body->PoseObject(Time::FixedStepShare());
    for (const auto& body : bodies) body->NoteObjectPose();
}

}  // namespace scrap
