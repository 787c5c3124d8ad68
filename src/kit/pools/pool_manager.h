#pragma once

#include <deque>
#include <map>

#include "kit/namespaces.h"
#include "platform/template.h"

namespace TRAMELGameKit {

struct PoolInfo {
    void Describe(Fields& f);

    std::string tag;
    Ref<Template> prefab;
    Ref<Object> parent;
    int size = 0;
};

/// The kit's simple pools: filled at once, first in first out. A tag without a pool gives a warning and nothing.
class PoolManager : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void InitPools();
    /// These two leave the object inactive.
    Ref<Object> SpawnFromPool(const std::string& tag);
    Ref<Object> SpawnFromPool(const std::string& tag, Vec3 position, Quat rotation);
    /// These three activate it afresh.
    Ref<Object> SpawnFromPool(const std::string& tag, Vec3 position);
    Ref<Object> SpawnFromPool(const std::string& tag, Ref<Object> parent);
    void Spawn(const std::string& tag);
    static void Enable(Ref<Object> obj);

    void StoreInPool(const std::string& tag, Ref<Object> obj);
    void Despawn(const std::string& /*tag*/) {}

private:
    void Started() override { InitPools(); }
    bool HasPool(const std::string& tag) const;
    Ref<Object> Take(const std::string& tag);

    std::vector<PoolInfo> pools;
    std::map<std::string, std::deque<Ref<Object>>> poolDictionnary;
    std::map<std::string, PoolInfo> metaPoolDictionnary;
};

}  // namespace TRAMELGameKit
