/*
 * Lends out pooled objects by tag and takes them back, at once or after a delay. Started builds a
 * pool for each tag in poolDatas; a spawn takes an object from its pool, places it and only then
 * activates it. A delayed return leaves a stamp in toDespawn, which Frame sweeps for those that
 * are due. The sweep ends in the same immediate Despawn that callers use.
 */
#include "kit/pools/game_object_factory.h"

#include <algorithm>
#include <set>

#include "platform/fields.h"
#include "platform/time.h"

namespace Vostrel {

namespace {
constexpr int START_COUNT = 10;
constexpr int FRAMES_BETWEEN_SWEEPS = 5;
}  // namespace

void GameObjectFactory::Describe(Fields& f) {
    f("poolDatas", poolDatas);
    std::set<std::string_view> tags;
    for (const PoolData& data : poolDatas) {
        // Pools are keyed by tag, and try_emplace in Started would keep the first of two equal
        // tags and ignore the second one's data.
        if (!tags.insert(data.tag).second) f.Refuse("poolDatas", "has two pools tagged " + data.tag);
    }
}

void GameObjectFactory::Started() {
    // The pool is built inside its map node, which never moves, so pointers from FindPool stay
    // valid until Destroyed clears the map.
    for (const PoolData& data : poolDatas) pools.try_emplace(data.tag, data, START_COUNT, Owner()).first->second.Init();
}

void GameObjectFactory::Destroyed() {
    Singleton::Destroyed();
    for (auto& [tag, pool] : pools) pool.Dispose();
    pools.clear();
}

void GameObjectFactory::Frame() {
    // A timed return can therefore come up to four frames late: one that falls due in frame 11 is
    // handled in frame 15.
    if (Time::FrameCount() % FRAMES_BETWEEN_SWEEPS != 0) return;
    const auto isDue = [](const ObjectTimeStamp& stamp) { return stamp.spawnTime + stamp.lifeTime <= Time::Now(); };
    // One at a time, since each return voids the object's other stamps.
    while (true) {
        const auto due = std::ranges::find_if(toDespawn, isDue);
        if (due == toDespawn.end()) return;
        const ObjectTimeStamp stamp = std::move(*due);
        // The stamp is taken out before Despawn runs, because Despawn erases from the same vector
        // and would invalidate the iterator.
        toDespawn.erase(due);
        // An object that was destroyed while it waited has nothing to return, and its stamp is
        // simply dropped.
        if (stamp.system) Despawn(stamp.tag, stamp.system);
    }
}

Pool* GameObjectFactory::FindPool(std::string_view tag) {
    const auto found = pools.find(tag);
    return found == pools.end() ? nullptr : &found->second;
}

Ref<Object> GameObjectFactory::Spawn(std::string_view tag, Vec3 position, Quat rotation) {
    Pool* pool = FindPool(tag);
    if (!pool) return {};
    const Ref<Object> obj = pool->Get();
    obj->SetPosition(position);
    obj->SetRotation(rotation);
    // Activation comes last so that whatever reacts to it, such as PlayOnEnable, starts at the new
    // place.
    obj->SetActive(true);
    return obj;
}

Ref<Object> GameObjectFactory::Spawn(std::string_view tag, Ref<Object> parent) {
    Pool* pool = FindPool(tag);
    if (!pool) return {};
    const Ref<Object> obj = pool->Get();
    obj->SetParent(parent);
    obj->SetLocalPosition({});
    // Replaces the prefab's scale, which Pool::Get has just set; the overload with a position
    // keeps that scale.
    obj->SetLocalScale(1);
    obj->SetLocalRotation({});
    obj->SetActive(true);
    return obj;
}

Ref<Object> GameObjectFactory::Spawn(std::string_view tag, Vec3 position, Quat rotation, float despawnAfter) {
    const Ref<Object> obj = Spawn(tag, position, rotation);
    if (obj) Despawn(tag, obj, despawnAfter);
    return obj;
}

Ref<Object> GameObjectFactory::Spawn(std::string_view tag, Ref<Object> parent, float despawnAfter) {
    const Ref<Object> obj = Spawn(tag, parent);
    if (obj) Despawn(tag, obj, despawnAfter);
    return obj;
}

void GameObjectFactory::Despawn(std::string_view tag, Ref<Object> obj) {
    Pool* pool = FindPool(tag);
    if (!pool) return;
    // Matches by object and not by tag, and must come before the object is back in stock, where
    // the next spawn could pick it up.
    std::erase_if(toDespawn, [&](const ObjectTimeStamp& stamp) { return stamp.system == obj; });
    pool->Add(obj);
}

void GameObjectFactory::Despawn(std::string_view tag, Ref<Component> effect) { Despawn(tag, effect->Owner()); }

void GameObjectFactory::Despawn(std::string_view tag, Ref<Object> obj, float delay) {
    // The tag is copied, since the caller's view may not outlive the delay. An object may have
    // several stamps; the first to be swept when due returns it and voids the rest.
    toDespawn.push_back({std::string(tag), obj, Time::Now(), delay});
}

}  // namespace Vostrel
