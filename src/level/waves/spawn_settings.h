#pragma once

#include <vector>

#include "kit/namespaces.h"
#include "platform/asset.h"
#include "platform/curve.h"

namespace Vostrel {

class UnitEnnemyData;

namespace Spawner {

/// How often one type of enemy comes, level by level.
class UnitSpawnerProfilSO : public Asset {
public:
    void Describe(Fields& f) override;

    Ref<UnitEnnemyData> unitData;
    Curve weightOverLevels;
    float spawnChanceInLevel = 1;
};

}  // namespace Spawner

/// Enemy types with weights that are the same at every level.
class EnemySpawner_SettingsSO : public Asset {
public:
    struct Entry {
        void Describe(Fields& f);

        Ref<UnitEnnemyData> ennemyData;
        float weight = 0;
    };

    void Describe(Fields& f) override;
    float TotalWeights() const;

    std::vector<Entry> enemy;
};

}  // namespace Vostrel
