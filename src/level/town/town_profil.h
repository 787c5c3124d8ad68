#pragma once

#include <vector>

#include "kit/namespaces.h"
#include "platform/template.h"

namespace Vostrel::Spawner {
class UnitSpawnerProfilSO;
}

namespace Vostrel::Procedural {

class PrefabList : public Asset {
public:
    void Describe(Fields& f) override;

    /// One of them at random, placed on `parent` without offset or turn.
    Ref<Object> CreateAnyUnder(Ref<Object> parent) const;

    std::vector<Ref<Template>> prefabList;
};

/// What a town is built from, and who marches through it.
class TownProfilSO : public Asset {
public:
    void Describe(Fields& f) override;

    /// One of `savedSeed`, or `seed`, or a new one, as the switches say.
    int GetSeed() const;
    void RandomSeed();

    Ref<PrefabList> environmentPrefab;
    Ref<PrefabList> groundPrefabs;
    Ref<PrefabList> lastGroundPrefabs;  // for a town's last slot
    Ref<PrefabList> ObstaclePrefab;
    float obstaclePatternChance = 0.7f;
    bool isAlwayRandom = false;
    bool randomInSaveSeeds = false;
    int seed = 0;  // 0 is none
    std::vector<int> savedSeed;
    std::vector<Ref<Spawner::UnitSpawnerProfilSO>> units;
};

}  // namespace Vostrel::Procedural
