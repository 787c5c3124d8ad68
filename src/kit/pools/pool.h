#pragma once

#include <string>
#include <vector>

#include "kit/namespaces.h"
#include "platform/template.h"

namespace Vostrel {

struct PoolData {
    void Describe(Fields& f);

    Ref<Template> prefab;
    std::string tag;
};

/// Inactive objects of one template, ready to be handed out. It fills and grows by one object a frame.
class Pool : public Tracked {
public:
    /// Makes no object yet; `Init` makes `startObjCount` + 1.
    Pool(PoolData data, int startObjCount, Ref<Object> parent);

    void Init();
    /// The object comes inactive, for the caller to place and activate.
    Ref<Object> Get();
    void Add(Ref<Object> obj);
    /// Destroys every object, pooled or not.
    void Dispose();
    void ExtendBufferSize();
    virtual void Reset() {}

    const PoolData& GetPoolData() const { return poolData; }
    void SetPoolData(PoolData data) { poolData = std::move(data); }
    const std::vector<Ref<Object>>& OutOfPool() const { return outOfPoolObject; }
    int TotalObjectCount() const { return static_cast<int>(poolStack.size() + outOfPoolObject.size()); }

    Ref<Object> inPoolTransform;
    Ref<Object> outOfPoolTransform;

protected:
    /// One new object under `inPoolTransform`.
    virtual Ref<Object> Instanciate();

    PoolData poolData;
    int objectToSpawnCount;
    std::vector<Ref<Object>> outOfPoolObject;
    std::vector<Ref<Object>> poolStack;

private:
    static Routine Extend(Ref<Pool> pool);
    Ref<Object> MakeInactive();

    bool extendingBuffer = false;
};

}  // namespace Vostrel
