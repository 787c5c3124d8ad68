#pragma once

#include <map>

#include "kit/core/singleton.h"
#include "kit/pools/pool.h"

namespace Vostrel {

/// A return that waits for its time.
struct ObjectTimeStamp {
    std::string tag;
    Ref<Object> system;
    float spawnTime = 0;
    float lifeTime = 0;
};

/// The scene's pools of effects and floating texts, by tag. A tag without a pool spawns nothing and takes nothing back.
class GameObjectFactory : public Singleton<GameObjectFactory> {
public:
    void Describe(Fields& f) override;

    Ref<Object> Spawn(std::string_view tag, Vec3 position, Quat rotation);
    Ref<Object> Spawn(std::string_view tag, Ref<Object> parent);
    /// These go back by themselves after `despawnAfter` seconds of game time.
    Ref<Object> Spawn(std::string_view tag, Vec3 position, Quat rotation, float despawnAfter);
    Ref<Object> Spawn(std::string_view tag, Ref<Object> parent, float despawnAfter);

    /// Also voids the object's timed returns, so that none takes it from a later user.
    void Despawn(std::string_view tag, Ref<Object> obj);
    void Despawn(std::string_view tag, Ref<Component> effect);
    void Despawn(std::string_view tag, Ref<Object> obj, float delay);

    /// Null for a tag without a pool.
    Pool* FindPool(std::string_view tag);

    std::vector<PoolData> poolDatas;

protected:
    void Started() override;
    void Destroyed() override;

private:
    void Frame() override;

    std::map<std::string, Pool, std::less<>> pools;
    std::vector<ObjectTimeStamp> toDespawn;
};

}  // namespace Vostrel
