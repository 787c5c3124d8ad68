/*
 * Creates pooled units with their tier's name and bonuses already set, and takes back all that are
 * out when a level stops.
 */
#include "battle/catalogue/unit_pool.h"

#include <utility>

#include "battle/catalogue/unit_data_base.h"
#include "battle/units/unit.h"

namespace Vostrel {

UnitPool::UnitPool(Ref<UnitTierData> data, int startObjCount)
    : Pool({data->prefab(), data->unitName}, startObjCount, UnitDataBase::Instance()->Owner()), tierData(data) {}

Ref<Object> UnitPool::Instanciate() {
    const Ref<Object> object = Pool::Instanciate();
    const Ref<Unit> unit = object->Get<Unit>();
    unit->unitName = poolData.tag;
    // A list made at creation: a bonus added to the tier later reaches units only through a new
    // pool.
    unit->bonuses = tierData->AllBonuses();
    unit->unitTierData = tierData;
    return object;
}

void UnitPool::Reset() {
    // The list is emptied first, so a Despawn that touches outOfPoolObject cannot disturb the
    // loop.
    for (const Ref<Object>& object : std::exchange(outOfPoolObject, {})) {
        if (!object) continue;
        object->Get<Unit>()->Despawn(false);
        object->SetParent(inPoolTransform);
        poolStack.push_back(object);
    }
}

}  // namespace Vostrel
