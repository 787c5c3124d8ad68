/*
 * Keeps a stock of inactive copies of one prefab and lends them out. Init and a low stock in Get
 * start the Extend routine, which adds one copy per frame to spread the cost. Objects move between
 * poolStack and outOfPoolObject through Get and Add. Dispose ends the pool and destroys the lent
 * objects too.
 */
#include "kit/pools/pool.h"

#include "platform/fields.h"
#include "platform/log.h"

namespace Vostrel {

namespace {
/// Growth starts when no more than this many objects are ready or on their way.
constexpr int LOW_STOCK = 5;
}  // namespace

void PoolData::Describe(Fields& f) {
    f("prefab", prefab);
    f("tag", tag).NotEmpty();
}

Pool::Pool(PoolData data, int startObjCount, Ref<Object> parent)
    : inPoolTransform(Object::Create("Pool " + data.tag, parent)),
      outOfPoolTransform(Object::Create(data.tag, parent)),
      poolData(std::move(data)),
      objectToSpawnCount(startObjCount) {
    inPoolTransform->SetActive(false);
    outOfPoolTransform->Add<Component>();  // hosts the filling, which so ends with the pool
}

void Pool::Init() {
    if (poolData.prefab) ExtendBufferSize();
}

Ref<Object> Pool::Get() {
    // Drops references to objects that were destroyed while in stock, so that none is handed out.
    std::erase(poolStack, nullptr);
    // When the routine hasn't kept up, a copy is made on the spot.
    if (poolStack.empty()) poolStack.push_back(MakeInactive());
    const Ref<Object> obj = poolStack.back();
    poolStack.pop_back();
    // The count rests at -1 when filling is done, so 6 objects left in stock give 6 - 1 = 5 and
    // start growth, while 7 don't. The flag keeps a second routine from starting beside a running
    // one.
    if (std::ssize(poolStack) + objectToSpawnCount <= LOW_STOCK && !extendingBuffer) {
        objectToSpawnCount = 2 * TotalObjectCount();
        ExtendBufferSize();
    }
    obj->SetParent(outOfPoolTransform);
    outOfPoolObject.push_back(obj);
    obj->SetLocalScale(poolData.prefab->Prototype().LocalScale());
    return obj;
}

void Pool::Add(Ref<Object> obj) {
    // The erasure doubles as the membership test. A second return of the same object stops here;
    // stacked twice, it could be lent to two users at once.
    if (std::erase(outOfPoolObject, obj) == 0)
        return Log::Warning("Trying to add an object that's not out of the pool");
    // A null reference can match the entry of an object destroyed while out; it is struck off but
    // not stocked.
    if (!obj) return;
    obj->SetParent(inPoolTransform);
    obj->SetActive(false);
    poolStack.push_back(obj);
}

void Pool::Dispose() {
    // Lent objects may hang under a parent given by the spawn, so destroying the pool's own two
    // parents would not reach them.
    for (const Ref<Object>& obj : std::exchange(outOfPoolObject, {})) Destroy(obj);
    Destroy(inPoolTransform);
    Destroy(outOfPoolTransform);
    poolStack.clear();
    // A negative count ends the loop in Extend.
    objectToSpawnCount = -1;
}

void Pool::ExtendBufferSize() { outOfPoolTransform->Get<Component>()->StartRoutine(Extend(this)); }

Routine Pool::Extend(Ref<Pool> pool) {
    pool->extendingBuffer = true;
    // The pool or its parent object may be gone after any wait, so both are checked again before
    // each copy.
    while (pool && pool->inPoolTransform && pool->objectToSpawnCount >= 0) {
        --pool->objectToSpawnCount;
        pool->poolStack.push_back(pool->MakeInactive());
        co_await NextFrame();
    }
    if (pool) pool->extendingBuffer = false;
}

Ref<Object> Pool::Instanciate() { return Instantiate(poolData.prefab, inPoolTransform); }

Ref<Object> Pool::MakeInactive() {
    const Ref<Object> obj = Instanciate();
    obj->SetActive(false);
    return obj;
}

}  // namespace Vostrel
