/*
 * Finds the colliders in a box or along a ray, and those that moved, with a Bullet tree that is
 * brought up to date only when asked. A change merely lists the proxy's serial; `CatchUp` reads
 * the listed colliders again before a query walks the tree. Leaves may be roomier than their
 * shapes, so queries test again what the tree yields. Possible trigger pairs whose rooms overlap
 * hold each other as neighbours, always on both sides. The proxy of a collider switched off stays
 * parked for a while, unseen by queries, and can be revived at the same address.
 */
#include "engine/physics/CollisionWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/core/RunLocal.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/serial/Content.h"

namespace scrap {
namespace {

constexpr float movingMargin = 0.75f;
const std::string layerRulesFile = "collisions";

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

bool Holds(const Bounds& outer, const Bounds& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

/// Whether a sphere moving along a ray may reach a box of the tree. The reciprocal of the direction is taken
/// once, since a sweep tests many boxes; the slack keeps the rounding of that from ever missing a box.
class RayReach {
public:
    RayReach(const Ray& ray, float radius, float maxDistance)
        : origin(ray.origin),
          reciprocal(1.0f / ray.direction),
          radius(radius + slack),
          maxDistance(maxDistance + slack) {
        // The reciprocal of 0 is infinite, and 0 times infinity is not a number, so `Meets`
        // handles such an axis without it.
        for (int i = 0; i < 3; ++i) flat[i] = ray.direction[i] == 0;
    }

    // Grows the box by the radius and cuts the ray with its faces, axis by axis; `enter` is the
    // last way in and `leave` the first way out. If x is inside from 4 to 6 and y from 7 to 9, 7
    // is past 6 and the ray misses. The grown box keeps square corners, so `Sweep` has the last
    // word.
    bool Meets(const btDbvtVolume& volume) const {
        const Vector3 min = FromBullet(volume.Mins());
        const Vector3 max = FromBullet(volume.Maxs());
        float enter = 0;
        float leave = maxDistance;
        for (int i = 0; i < 3; ++i) {
            const float toMin = min[i] - radius - origin[i];
            const float toMax = max[i] + radius - origin[i];
            if (flat[i]) {
                if (toMin > 0 || toMax < 0) return false;
                continue;
            }
            const float atMin = toMin * reciprocal[i];
            const float atMax = toMax * reciprocal[i];
            enter = std::max(enter, std::min(atMin, atMax));
            leave = std::min(leave, std::max(atMin, atMax));
        }
        return enter <= leave;
    }

private:
    static constexpr float slack = 1e-3f;

    Vector3 origin;
    Vector3 reciprocal;
    float radius;
    float maxDistance;
    glm::bvec3 flat;
};

// `visit` must not insert or remove leaves, as the walk still holds nodes of the tree.
template <class Test, class Visit>
void Walk(const btDbvtNode* node, const Test& reaches, const Visit& visit) {
    if (!node || !reaches(node->volume)) return;
    if (node->isleaf()) return visit(*static_cast<ColliderProxy*>(node->data));
    Walk(node->childs[0], reaches, visit);
    Walk(node->childs[1], reaches, visit);
}

template <class Visit>
void WalkWithin(const btDbvt& tree, const Bounds& bounds, const Visit& visit) {
    const btDbvtVolume wanted = VolumeOf(bounds);
    const auto reaches = [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); };
    Walk(tree.m_root, reaches, visit);
}

// One infinite or undefined coordinate spoils the whole sum, so a single test covers all six.
bool IsFinite(const Bounds& bounds) { return std::isfinite(SqrLength(bounds.min) + SqrLength(bounds.max)); }

}  // namespace

CollisionWorld& CollisionWorld::Get() { return RunLocal<CollisionWorld>(); }

// A faulty rules file is reported, and the world goes on with the rules read up to the fault.
CollisionWorld::CollisionWorld() : tree(std::make_unique<btDbvt>()) {
    try {
        ReadLayerRules();
    } catch (const DataError& error) {
        Errors::Report(layerRulesFile + ": " + error.what());
    }
}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::ReadLayerRules() {
    if (!Content::Exists(layerRulesFile)) return;
    for (const auto& [name, rule] : Content::Load(layerRulesFile).AsObject()) {
        const int index = Layer::Named(name).index;
        const auto met = ReadAs<LayerMask>(rule);
        for (int other = 0; other < layerCount; ++other) {
            if (met.Contains({other})) continue;
            // Rules only take away, and on both sides: if layer 3 leaves out 5, the two do not
            // meet, even if the rule of 5 names 3.
            metLayers[index].bits &= ~(1u << other);
            metLayers[other].bits &= ~(1u << index);
        }
    }
}

ColliderProxy& CollisionWorld::Add(Collider& collider) {
    if (ColliderProxy* proxy = Unpark(collider)) return *proxy;
    const std::uint64_t serial = nextSerial++;
    // The tree, the neighbours and the collider all hold the address of this element, so it has to
    // stay where it is in the map.
    ColliderProxy& proxy = proxies[serial] = {&collider, serial};
    if (collider.swept) proxy.sweepStart = collider.WorldShape().center;
    NoteChange(proxy);
    return proxy;
}

void CollisionWorld::Remove(ColliderProxy& proxy) {
    Uproot(proxy);
    // The serial is copied, since the original lies in the very element that is erased.
    proxies.erase(std::uint64_t{proxy.serial});
}

// Leaf and neighbours stay as they are; the 0 counts the rounds of `RemoveLongParked`.
void CollisionWorld::Park(ColliderProxy& proxy) {
    proxy.parked = true;
    proxy.collider->parkedSerial = proxy.serial;
    parked.emplace_back(proxy.serial, 0);
}

// Under a new serial, as a collider switched on anew has, but the same address, which its neighbours hold.
ColliderProxy* CollisionWorld::Unpark(Collider& collider) {
    const auto found = proxies.find(std::exchange(collider.parkedSerial, 0));
    if (found == proxies.end() || !found->second.parked || found->second.collider != &collider) return nullptr;
    // Taking out the node lets its key change without moving the proxy itself.
    auto node = proxies.extract(found);
    ColliderProxy& proxy = node.mapped();
    proxy.serial = node.key() = nextSerial++;
    proxy.parked = false;
    // What the old serial was listed for is dropped with it.
    proxy.stale = proxy.moved = false;
    if (collider.swept) proxy.sweepStart = collider.WorldShape().center;
    proxies.insert(std::move(node));
    // Only now, with the new serial set and `stale` cleared, does this put the proxy on the list
    // again.
    NoteChange(proxy);
    return &proxy;
}

void CollisionWorld::RemoveLongParked() {
    std::erase_if(parked, [this](std::pair<std::uint64_t, int>& entry) {
        // The first round after parking raises the count to 1 and keeps the proxy, the second
        // removes it. If it was revived meanwhile, its old serial is not found and just the entry
        // goes.
        if (++entry.second < 2) return false;
        const auto found = proxies.find(entry.first);
        if (found != proxies.end() && found->second.parked) Remove(found->second);
        return true;
    });
}

void CollisionWorld::NoteChange(ColliderProxy& proxy) {
    // The flag keeps a proxy from being listed twice, however often it changes before the next
    // `CatchUp`.
    if (!std::exchange(proxy.stale, true)) stale.push_back(proxy.serial);
}

void CollisionWorld::CatchUp() {
    for (const std::uint64_t serial : stale) {
        if (const auto found = proxies.find(serial); found != proxies.end()) Refresh(found->second);
    }
    stale.clear();
}

void CollisionWorld::Refresh(ColliderProxy& proxy) {
    // Its collider may be gone.
    if (proxy.parked) return void(proxy.stale = false);
    Collider& collider = *proxy.collider;
    const Layer layer = collider.GetObject().GetLayer();
    const bool sameRole = proxy.layer == layer && proxy.trigger == collider.IsTrigger();
    proxy.stale = false;
    proxy.layer = layer;
    proxy.trigger = collider.IsTrigger();
    proxy.shape = collider.WorldShape();
    proxy.bounds = proxy.shape.GetBounds();
    // Stands before the early returns, so that a collider that shrinks to nothing is listed as
    // moved too.
    if (!std::exchange(proxy.moved, true)) moved.push_back(proxy.serial);

    if (!IsFinite(proxy.bounds)) proxy.shape.kind = Shape::Kind::Nothing;
    if (proxy.shape.kind == Shape::Kind::Nothing) return Uproot(proxy);
    // A leaf means that it was placed before, so this refresh counts as a move, even if only its
    // layer or trigger flag changed.
    collider.hasMoved |= proxy.leaf != nullptr;
    // With a margin of 0.75, bounds from x 0 to 1 get room from -0.75 to 1.75: a step to 0.5 to
    // 1.5 leaves the tree alone, one to 1 to 2 does not. A new role needs a new search, because
    // neighbours are chosen by layer and trigger.
    if (proxy.leaf && sameRole && Holds(proxy.room, proxy.bounds)) return;
    // Most things never move, so only those that did get room to spare, also when they are switched on again.
    const float margin = collider.hasMoved ? movingMargin : 0;
    Uproot(proxy);
    Plant(proxy, margin);
}

void CollisionWorld::Plant(ColliderProxy& proxy, float margin) {
    proxy.room = Grown(proxy.bounds, margin);
    // Parked proxies are paired as well, since one revived within its old room keeps its
    // neighbours without a new search.
    WalkWithin(*tree, proxy.room, [&](ColliderProxy& other) {
        if (!IsTriggerPair(proxy, other)) return;
        proxy.neighbours.push_back(&other);
        other.neighbours.push_back(&proxy);
    });
    proxy.leaf = tree->insert(VolumeOf(proxy.room), &proxy);
}

void CollisionWorld::Uproot(ColliderProxy& proxy) {
    if (!proxy.leaf) return;
    // The others must forget this proxy before it may be erased, or they would hold a dead
    // pointer.
    for (ColliderProxy* other : proxy.neighbours) std::erase(other->neighbours, &proxy);
    proxy.neighbours.clear();
    tree->remove(std::exchange(proxy.leaf, nullptr));
}

std::vector<ColliderProxy*> CollisionWorld::TakeMoved() {
    CatchUp();
    RemoveLongParked();
    // A scene that was just loaded went into the tree row by row, which makes a lopsided one.
    constexpr int wholesaleChange = 500;
    // Of 1200 leaves, 700 moved ones cause a rebuild; of 1600 they do not, being less than half.
    if (Count(moved) > wholesaleChange && Count(moved) > tree->m_leaves / 2) tree->optimizeTopDown(2);

    // Sorting by serial makes the order independent of which change was noted first.
    std::sort(moved.begin(), moved.end());
    std::vector<ColliderProxy*> taken;
    for (const std::uint64_t serial : moved) {
        const auto found = proxies.find(serial);
        if (found == proxies.end()) continue;
        found->second.moved = false;
        if (!found->second.parked) taken.push_back(&found->second);
    }
    moved.clear();
    return taken;
}

std::vector<ColliderProxy*> CollisionWorld::Within(const Bounds& bounds, LayerMask layers) {
    CatchUp();
    std::vector<ColliderProxy*> found;
    WalkWithin(*tree, bounds, [&](ColliderProxy& proxy) {
        // The leaf's room may overlap where the collider's real bounds do not.
        if (!proxy.parked && layers.Contains(proxy.layer) && proxy.bounds.Intersects(bounds)) found.push_back(&proxy);
    });
    SortBy(found, [](const ColliderProxy* proxy) { return proxy->serial; });
    return found;
}

std::vector<CollisionWorld::SweepHit> CollisionWorld::Along(const Ray& ray, float radius, float maxDistance,
                                                            LayerMask layers) {
    CatchUp();
    const Shape sphere = Shape::Sphere(ray.origin, radius);
    const RayReach reach(ray, radius, maxDistance);
    const auto reaches = [&](const btDbvtVolume& volume) { return reach.Meets(volume); };
    std::vector<SweepHit> hits;
    Walk(tree->m_root, reaches, [&](ColliderProxy& proxy) {
        if (proxy.parked || !layers.Contains(proxy.layer)) return;
        if (const auto gap = Sweep(sphere, ray.direction, maxDistance, proxy.shape)) hits.push_back({&proxy, *gap});
    });
    // Nearest first; the serial settles ties, so the shape of the tree never shows in the order.
    SortBy(hits, [](const SweepHit& hit) { return std::pair(hit.gap.distance, hit.proxy->serial); });
    return hits;
}

bool CollisionWorld::IsTriggerPair(const ColliderProxy& a, const ColliderProxy& b) const {
    // Asking one side is enough, as `ReadLayerRules` clears both.
    return (a.trigger || b.trigger) && LayersMetBy(a.layer).Contains(b.layer) && &a != &b;
}

}  // namespace scrap
