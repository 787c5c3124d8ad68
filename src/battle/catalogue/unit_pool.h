#pragma once

#include "kit/pools/pool.h"

namespace Vostrel {

class UnitTierData;

/// The units of one tier, kept under the catalogue's object.
class UnitPool : public Pool {
public:
    UnitPool(Ref<UnitTierData> data, int startObjCount);

    /// Despawns and stacks every unit that is out.
    void Reset() override;

    Ref<UnitTierData> tierData;

protected:
    Ref<Object> Instanciate() override;
};

}  // namespace Vostrel
