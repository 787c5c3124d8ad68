#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "engine/physics/bullet.h"

namespace engine {

/// A collider for as long as it runs without a break, with its shape in the world.
class ColliderProxy final : public Tracked {
public:
    explicit ColliderProxy(Collider& collider);
    ColliderProxy(const ColliderProxy&) = delete;
    ~ColliderProxy() override;

    void MarkStale();
    Layer GetLayer() const { return collider.Owner().layer; }
    bool Meets(const ColliderProxy& other) const;

    Collider& collider;
    Solid solid;
    BoundingBox bounds;

private:
    friend class ColliderIndex;

    btDbvtNode* leaf = nullptr;
    std::size_t place = 0;
    bool stale = false;
};

/// Every running collider, in a tree of boxes. Moves are only noted, and worked in by the next search.
class ColliderIndex {
public:
    const std::vector<ColliderProxy*>& All() const { return proxies; }
    /// Up to date; empty when the collider is not running.
    Ref<ColliderProxy> ProxyOf(const Collider& collider);

    /// Visits, in no useful order, the colliders whose bounds `wanted` accepts.
    template <class Test, class Visit>
    void Search(const Test& wanted, const Visit& visit) {
        Refresh();
        if (tree.m_root) Descend(*tree.m_root, wanted, visit);
    }
    template <class Visit>
    void SearchNear(const BoundingBox& box, const Visit& visit) {
        Search([&box](const BoundingBox& bounds) { return Overlap(box, bounds); }, visit);
    }

    void Refresh();
    void Rebalance() { tree.optimizeIncremental(1); }

private:
    friend class ColliderProxy;

    template <class Test, class Visit>
    static void Descend(const btDbvtNode& node, const Test& wanted, const Visit& visit) {
        if (!wanted(BoundingBox{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
        if (node.isinternal()) {
            Descend(*node.childs[0], wanted, visit);
            Descend(*node.childs[1], wanted, visit);
        } else if (auto& proxy = *static_cast<ColliderProxy*>(node.data); wanted(proxy.bounds)) {
            visit(proxy);
        }
    }
    void Place(ColliderProxy& proxy);

    btDbvt tree;
    std::vector<ColliderProxy*> proxies;
    std::vector<Ref<ColliderProxy>> staleProxies;
};

}  // namespace engine
