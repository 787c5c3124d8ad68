/*
 * Keeps a queue of ready-made objects for each tag and lends them out oldest first. InitPools
 * fills the queues from the configured entries; until it has run, every tag counts as unknown.
 * Spawning takes an object out of its queue, resets its local pose and, in some overloads, places
 * and activates it. It stays out until StoreInPool puts it back.
 */
#include "kit/pools/pool_manager.h"

#include "platform/fields.h"
#include "platform/log.h"

namespace TRAMELGameKit {

void PoolInfo::Describe(Fields& f) {
    f("tag", tag).NotEmpty();
    f("prefab", prefab);
    f("parent", parent).Optional();
    f("size", size).AtLeast(0);
}

void PoolManager::Describe(Fields& f) { f("pools", pools); }

void PoolManager::Expose(Methods& m) { m("Spawn", this, &PoolManager::Spawn); }

void PoolManager::InitPools() {
    poolDictionnary.clear();
    metaPoolDictionnary.clear();
    // An entry of size 0 still gets an empty queue, so its tag is known and its objects are made
    // on demand. Two entries with one tag share a queue, and the later one's prefab and parent
    // serve for extra objects.
    for (const PoolInfo& info : pools) {
        auto& queue = poolDictionnary[info.tag];
        for (int i = 0; i < info.size; ++i) queue.emplace_back(Instantiate(info.prefab, info.parent))->SetActive(false);
        metaPoolDictionnary[info.tag] = info;
    }
}

bool PoolManager::HasPool(const std::string& tag) const {
    if (!poolDictionnary.contains(tag)) Log::Warning("Pool with tag : {} doesn't exist.", tag);
    return poolDictionnary.contains(tag);
}

Ref<Object> PoolManager::Take(const std::string& tag) {
    // Both lookups throw for an unknown tag, so callers ask HasPool first.
    auto& queue = poolDictionnary.at(tag);
    const PoolInfo& info = metaPoolDictionnary.at(tag);
    // A drained pool grows: the new object enters the queue only when it is stored.
    if (queue.empty()) return Instantiate(info.prefab, info.parent);
    const Ref<Object> oldest = queue.front();
    queue.pop_front();
    return oldest;
}

Ref<Object> PoolManager::SpawnFromPool(const std::string& tag) {
    const Ref<Object> obj = HasPool(tag) ? Take(tag) : nullptr;
    if (!obj) return {};
    obj->SetLocalPosition({});
    obj->SetLocalRotation({});
    return obj;
}

Ref<Object> PoolManager::SpawnFromPool(const std::string& tag, Vec3 position, Quat rotation) {
    const Ref<Object> obj = SpawnFromPool(tag);
    if (!obj) return {};
    obj->SetPosition(position);
    obj->SetRotation(rotation);
    return obj;
}

Ref<Object> PoolManager::SpawnFromPool(const std::string& tag, Vec3 position) {
    const Ref<Object> obj = SpawnFromPool(tag);
    if (!obj) return {};
    obj->SetPosition(position);
    obj->SetLocalRotation(obj->Rotation());
    Enable(obj);
    return obj;
}

Ref<Object> PoolManager::SpawnFromPool(const std::string& tag, Ref<Object> parent) {
    // Asked first, so that the error below means an empty reference from a known pool, not a
    // missing tag.
    if (!HasPool(tag)) return {};
    const Ref<Object> obj = SpawnFromPool(tag);
    if (!obj) {
        Log::Error("Object was null in pool");
        return {};
    }
    obj->SetParent(parent);
    obj->SetLocalRotation(obj->Rotation());
    Enable(obj);
    return obj;
}

void PoolManager::Spawn(const std::string& tag) { Enable(SpawnFromPool(tag)); }

void PoolManager::Enable(Ref<Object> obj) {
    if (!obj) return;
    // Switched off first, so that an object that is already active goes through activation again.
    obj->SetActive(false);
    obj->SetActive(true);
}

void PoolManager::StoreInPool(const std::string& tag, Ref<Object> obj) {
    if (!obj) return Log::Error("Object to store can't be null");
    if (!HasPool(tag)) return;
    obj->SetParent(Owner());
    obj->SetLocalScale(1);
    obj->SetRotation({});
    poolDictionnary.at(tag).push_back(obj);
    obj->SetActive(false);
}

}  // namespace TRAMELGameKit
