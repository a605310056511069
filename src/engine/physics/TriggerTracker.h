#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace scrap {

class CollisionWorld;
struct ColliderProxy;

/// One frame's search for trigger pairs that met or parted, and their reports. These come in a fixed order:
/// exits owed to zones, other exits, what was swept, enters; within each, the oldest colliders first.
class TriggerTracker {
public:
    static void Run();
    /// For a collider that is being switched off.
    static void EndContactsSilently(ColliderProxy& proxy);

private:
    /// One side of a pair. It lapses when its collider is switched off, even if that comes on again.
    struct Side {
        Side(const ColliderProxy& proxy);
        ColliderProxy* Find() const;

        Ref<Collider> collider;
        std::uint64_t serial;
    };
    struct Pair {
        Side first;
        Side second;
    };

    TriggerTracker();

    bool Touch(const ColliderProxy& a, const ColliderProxy& b) const;
    void FindOwedExits(ColliderProxy& visitor);
    void FindSwept(ColliderProxy& proxy);
    void FindChanges(ColliderProxy& proxy);
    void Report();

    static const Collider::Hearers& HearersOf(const Collider& collider);
    static bool ShareBody(const Collider& a, const Collider& b);
    static void Enter(const Pair& pair);
    static void Exit(const Pair& pair);
    static void Tell(const Side& listener, const Side& about, bool entered);

    CollisionWorld& world;
    /// The zone comes first in these.
    std::vector<Pair> owedExits;
    std::vector<Pair> exits;
    std::vector<Pair> sweptEnters;
    std::vector<Pair> sweptExits;
    std::vector<Pair> enters;
};

}  // namespace scrap
