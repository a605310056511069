#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Layer.h"

struct btDbvt;
struct btDbvtNode;

namespace scrap {

class Collider;

/// What the collision world knows of an enabled collider.
struct ColliderProxy {
    Collider* collider;
    /// Counts up as colliders are switched on; it puts every result in a repeatable order.
    std::uint64_t serial;

    Shape shape;
    Bounds bounds;
    Layer layer;
    bool trigger = false;

    /// The room in which it can move without the tree or `neighbours` changing.
    Bounds room;
    btDbvtNode* leaf = nullptr;
    /// Those whose rooms meet its own and with which it would make a trigger pair.
    std::vector<ColliderProxy*> neighbours;
    bool stale = false;
    bool moved = false;
    /// Its collider is switched off, but may come straight back on: it keeps its place and neighbours,
    /// and touches nothing.
    bool parked = false;

    // Kept by the trigger tracker
    std::vector<ColliderProxy*> touching;
    Vector3 sweepStart{0};
    bool tested = false;
    bool marked = false;
};

/// All enabled colliders in a tree of bounds. Only those that changed cost anything.
class CollisionWorld {
public:
    struct SweepHit {
        ColliderProxy* proxy;
        Gap gap;
    };

    static CollisionWorld& Get();
    CollisionWorld();
    ~CollisionWorld();

    /// The proxy lives until it is removed. A collider that was parked a moment ago gets its old place back.
    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    /// For a collider that is switched off: as `Remove`, but for a frame it keeps the place in the tree, which
    /// a zone that is switched off and on to report anew would otherwise have to find again.
    void Park(ColliderProxy& proxy);
    void NoteChange(ColliderProxy& proxy);

    /// Those that changed since the last call, oldest first.
    std::vector<ColliderProxy*> TakeMoved();
    /// Those whose bounds meet these, oldest first.
    std::vector<ColliderProxy*> Within(const Bounds& bounds, LayerMask layers);
    /// What a moving sphere touches, nearest first.
    std::vector<SweepHit> Along(const Ray& ray, float radius, float maxDistance, LayerMask layers);

    LayerMask LayersMetBy(Layer layer) const { return metLayers[layer.index]; }
    bool IsTriggerPair(const ColliderProxy& a, const ColliderProxy& b) const;

private:
    static constexpr int layerCount = 32;

    void ReadLayerRules();
    void CatchUp();
    void Refresh(ColliderProxy& proxy);
    void Plant(ColliderProxy& proxy, float margin);
    void Uproot(ColliderProxy& proxy);
    ColliderProxy* Unpark(Collider& collider);
    void RemoveLongParked();

    std::unique_ptr<btDbvt> tree;
    std::unordered_map<std::uint64_t, ColliderProxy> proxies;
    /// By serial, since a listed one may be removed meanwhile.
    std::vector<std::uint64_t> stale;
    std::vector<std::uint64_t> moved;
    /// By serial, with the number of frames that they have waited.
    std::vector<std::pair<std::uint64_t, int>> parked;
    std::array<LayerMask, layerCount> metLayers;
    std::uint64_t nextSerial = 1;
};

}  // namespace scrap
