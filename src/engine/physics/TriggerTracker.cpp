/*
 * Finds which trigger pairs met or parted among the colliders that moved, then tells the listeners
 * on both sides. The search only fills the tracker's lists; the contacts themselves, kept on both
 * proxies of a pair, change in Enter and Exit while the report runs. Handlers may switch colliders
 * off at any point of that report, so pairs are held as Sides and looked up again before each use.
 */
#include "engine/physics/TriggerTracker.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Lifecycle.h"

namespace scrap {
namespace {

// The Ref shows whether the component still lives, and so whether the bare pointer beside it may
// be used.
void AddListeners(const Object& object, std::vector<std::pair<Ref<Component>, ITriggerListener*>>& listeners) {
    for (const auto& component : object.Components()) {
        if (auto* hooks = ComponentCast<ITriggerListener>(component.get())) listeners.emplace_back(*component, hooks);
    }
}

}  // namespace

// The list is cached on the collider and rebuilt only when the arrangement version has changed.
// The reference leads into that cache, so it must not be used after a handler has run.
const Collider::Hearers& TriggerTracker::HearersOf(const Collider& collider) {
    Collider::Hearers& hearers = collider.hearers;
    const std::uint64_t arrangement = Lifecycle::ArrangementVersion();
    if (hearers.arrangement == arrangement) return hearers;
    hearers = {arrangement, {}, {}};
    AddListeners(collider.GetObject(), hearers.listeners);
    if (RigidBody* body = collider.Body()) {
        hearers.body = *body;
        // With the body on the collider's own object, its listeners are in the list already and
        // would hear everything twice.
        if (&body->GetObject() != &collider.GetObject()) AddListeners(body->GetObject(), hearers.listeners);
    }
    return hearers;
}

// Two colliders without a body do not count as sharing one.
bool TriggerTracker::ShareBody(const Collider& a, const Collider& b) {
    const RigidBody* body = HearersOf(a).body.Get();
    return body && body == HearersOf(b).body.Get();
}

namespace {

// The radius of a sphere that fits inside the shape however it is turned. A box of size 2 by 4 by
// 6 has halves 1, 2 and 3 and gives 1; a capsule's core has no width, so its own radius remains.
float InnerRadius(const Shape& shape) { return shape.radius + std::min({shape.half.x, shape.half.y, shape.half.z}); }

}  // namespace

TriggerTracker::Side::Side(const ColliderProxy& proxy) : collider(proxy.collider), serial(proxy.serial) {}

ColliderProxy* TriggerTracker::Side::Find() const {
    if (!collider || !collider->proxy || collider->proxy->serial != serial) return nullptr;
    return collider->IsBeingDestroyed() ? nullptr : collider->proxy;
}

TriggerTracker::TriggerTracker() : world(CollisionWorld::Get()) {}

void TriggerTracker::Run() {
    TriggerTracker tracker;
    const auto moved = tracker.world.TakeMoved();
    for (ColliderProxy* proxy : moved) {
        tracker.FindOwedExits(*proxy);
        if (proxy->collider->swept) tracker.FindSwept(*proxy);
        tracker.FindChanges(*proxy);
    }
    // The flags may fall only when all moved colliders have been compared, but before the report,
    // whose handlers can do away with proxies.
    for (ColliderProxy* proxy : moved) proxy->tested = false;
    tracker.Report();
}

// Takes the proxy out of its partners' lists, so that none keeps a pointer to it. The zones it was
// in are remembered, for FindOwedExits to settle if the collider comes back.
void TriggerTracker::EndContactsSilently(ColliderProxy& proxy) {
    for (ColliderProxy* other : proxy.touching) {
        std::erase(other->touching, &proxy);
        if (other->trigger) proxy.collider->zonesLeftSilently.emplace_back(other->collider);
    }
    proxy.touching.clear();
}

// The cheap tests come first, the exact one last.
bool TriggerTracker::Touch(const ColliderProxy& a, const ColliderProxy& b) const {
    return !a.parked && !b.parked && world.IsTriggerPair(a, b) && a.bounds.Intersects(b.bounds) &&
           Overlap(a.shape, b.shape);
}

// Only zones that the visitor no longer touches are owed an exit. The list is emptied either way,
// so the question is asked once.
void TriggerTracker::FindOwedExits(ColliderProxy& visitor) {
    auto& zones = visitor.collider->zonesLeftSilently;
    for (const Ref<Collider>& zone : zones) {
        if (zone && zone->proxy && !Touch(*zone->proxy, visitor)) owedExits.push_back({*zone->proxy, visitor});
    }
    zones.clear();
}

void TriggerTracker::FindSwept(ColliderProxy& proxy) {
    // The start moves up even if nothing is swept, so the next sweep covers only new ground.
    const Vector3 start = std::exchange(proxy.sweepStart, proxy.shape.center);
    const Vector3 way = proxy.shape.center - start;
    // A way of zero length has no direction to normalize.
    if (proxy.shape.kind == Shape::Kind::Nothing || way == Vector3(0)) return;
    for (const auto& hit : world.Along({start, Normalized(way)}, InnerRadius(proxy.shape), Length(way), {})) {
        const ColliderProxy& other = *hit.proxy;
        if (!world.IsTriggerPair(proxy, other) || Contains(proxy.touching, &other)) continue;
        sweptEnters.push_back({proxy, other});
        // A zone that was crossed whole within one frame gets both an enter and an exit. If the
        // collider ended up inside, the exit is left to a later frame.
        if (!Touch(proxy, other)) sweptExits.push_back({proxy, other});
    }
}

// When both sides of a pair have moved, the first to come here tests it and the second skips it,
// thanks to `tested`. `marked` keeps the partners it already has from being entered again as
// neighbours.
void TriggerTracker::FindChanges(ColliderProxy& proxy) {
    for (ColliderProxy* other : proxy.touching) {
        other->marked = true;
        if (!other->tested && !Touch(proxy, *other)) exits.push_back({proxy, *other});
    }
    for (const ColliderProxy* other : proxy.neighbours) {
        if (!other->marked && !other->tested && Touch(proxy, *other)) enters.push_back({proxy, *other});
    }
    for (ColliderProxy* other : proxy.touching) other->marked = false;
    proxy.tested = true;
}

void TriggerTracker::Report() {
    const auto age = [](const Pair& pair) { return std::pair(pair.first.serial, pair.second.serial); };
    SortBy(exits, age);
    SortBy(enters, age);
    // Only the zone hears these, and no lists change: the contact ended when the visitor was
    // switched off.
    for (const Pair& pair : owedExits) Tell(pair.first, pair.second, false);
    for (const Pair& pair : exits) Exit(pair);
    // Swept enters must precede swept exits, as Exit ignores a pair that is not in contact.
    for (const Pair& pair : sweptEnters) Enter(pair);
    for (const Pair& pair : sweptExits) Exit(pair);
    for (const Pair& pair : enters) Enter(pair);
}

void TriggerTracker::Enter(const Pair& pair) {
    ColliderProxy* first = pair.first.Find();
    ColliderProxy* second = pair.second.Find();
    if (!first || !second || ShareBody(*first->collider, *second->collider)) return;
    // A pair may be listed both as swept and as a plain enter; the second time ends here. Both
    // lists are updated before anyone is told, so a handler finds them in agreement.
    if (!AddUnique(first->touching, second)) return;
    second->touching.push_back(first);
    Tell(pair.first, pair.second, true);
    Tell(pair.second, pair.first, true);
}

void TriggerTracker::Exit(const Pair& pair) {
    ColliderProxy* first = pair.first.Find();
    ColliderProxy* second = pair.second.Find();
    if (!first || !second || std::erase(first->touching, second) == 0) return;
    std::erase(second->touching, first);
    Tell(pair.first, pair.second, false);
    Tell(pair.second, pair.first, false);
}

void TriggerTracker::Tell(const Side& listener, const Side& about, bool entered) {
    if (!listener.Find() || !about.Find()) return;
    const auto& hearers = HearersOf(*listener.collider).listeners;
    const auto hook = entered ? &ITriggerListener::OnTriggerEnter : &ITriggerListener::OnTriggerExit;
    const auto tell = [&](const Ref<Component>& component, ITriggerListener* target) {
        if (!component || !component->IsActiveAndEnabled()) return;
        Errors::Guard(component, [&] { (target->*hook)(*about.collider); });
    };
    // Most colliders have one listener, and the list needs no copy then.
    if (hearers.size() == 1) {
        // The pair is copied out, since the handler may cause the cached list to be rebuilt.
        const auto [component, target] = hearers.front();
        return tell(component, target);
    }
    // A copy, since a handler may add or remove components.
    const auto listeners = hearers;
    for (const auto& [component, target] : listeners) {
        // Any handler may have switched either side off.
        if (!listener.Find() || !about.Find()) return;
        tell(component, target);
    }
}

}  // namespace scrap
