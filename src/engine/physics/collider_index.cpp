/*
 * Keeps the running colliders in a list and in a Bullet tree. A proxy joins the list and is queued
 * as stale when it is made; Refresh then works out its solid and bounds and puts it in the tree.
 * Searches refresh first, so a collider that moves many times between two of them is placed once.
 */
#include "engine/physics/collider_index.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/settings.h"

namespace engine {

ColliderProxy::ColliderProxy(Collider& collider) : collider(collider) {
    auto& proxies = RunningColliders().proxies;
    place = proxies.size();
    proxies.push_back(this);
    MarkStale();
}

ColliderProxy::~ColliderProxy() {
    ColliderIndex& index = RunningColliders();
    if (leaf) index.tree.remove(leaf);
    // The last proxy fills the gap, so removal needs no search, but the list does not keep its
    // order.
    index.proxies[place] = index.proxies.back();
    index.proxies[place]->place = place;
    index.proxies.pop_back();
}

void ColliderProxy::MarkStale() {
    // The flag keeps a proxy from being queued twice.
    if (!std::exchange(stale, true)) RunningColliders().staleProxies.emplace_back(this);
}

bool ColliderProxy::Meets(const ColliderProxy& other) const {
    return collider.touches.Contains(other.GetLayer()) && other.collider.touches.Contains(GetLayer());
}

Ref<ColliderProxy> ColliderIndex::ProxyOf(const Collider& collider) {
    Refresh();
    return collider.proxy.get();
}

void ColliderIndex::Refresh() {
    for (const Ref<ColliderProxy>& proxy : staleProxies) {
        // A proxy may have gone since it was queued.
        if (proxy) Place(*proxy);
    }
    staleProxies.clear();
}

void ColliderIndex::Place(ColliderProxy& proxy) {
    proxy.stale = false;
    proxy.solid = proxy.collider.WorldSolid();
    proxy.bounds = proxy.solid.Bounds();
    if (!std::isfinite(SquaredLength(proxy.bounds.Size()))) return;  // it would spoil every box above it

    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(proxy.bounds.min), ToBullet(proxy.bounds.max));
    if (proxy.leaf) {
        tree.update(proxy.leaf, volume, physics_settings::TREE_SLACK);
    } else {
        proxy.leaf = tree.insert(volume, &proxy);
    }
}

}  // namespace engine
