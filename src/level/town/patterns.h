#pragma once

#include <vector>

#include "kit/namespaces.h"

namespace platform {
class NavSurface;
}

namespace Vostrel {
class EnemySpawner_SpawnPoint;
}

namespace Vostrel::Procedural {

class TownProfilSO;

/// Its children are places for scenery.
class ProceduralSpawner : public Component {
public:
    void Describe(Fields& f) override;

    void Spawn(const TownProfilSO& data);
    void Clear();

    float spawnChance = 1;  // of each place
};

/// At the root of a street's template.
class GroundPattern : public Component {
public:
    void Describe(Fields& f) override;

    Ref<ProceduralSpawner> environmentSpawner;
    Ref<NavSurface> navMeshSurface;
    Ref<Object> obstacleFolder;
    std::vector<Ref<EnemySpawner_SpawnPoint>> spawnPoints;
};

/// At the root of a template of things that stand in the street.
class ObstaclePattern : public Component {};

/// Gives a slot its street.
class PatternSelector : public Component {
public:
    void Describe(Fields& f) override;

    /// The same profile and level give the same street, and the shared random generator is left as it was.
    void ChoosePatternRandomly(const TownProfilSO& data, bool isLastLevel, int level);
    Ref<GroundPattern> CurrentGroundPattern() const { return forceGroundPattern ? forceGroundPattern : chosenGround; }

    Ref<GroundPattern> forceGroundPattern;
    Ref<ObstaclePattern> CurrentObstaclePattern;

private:
    Ref<GroundPattern> chosenGround;
};

}  // namespace Vostrel::Procedural
