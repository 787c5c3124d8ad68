/*
 * Builds a slot's street from seeded random draws: a ground, perhaps an obstacle pattern, then the
 * scenery, and at the end the walkable surface. The draws come from the shared generator, so their
 * order decides which street a seed gives.
 */
#include "level/town/patterns.h"

#include "level/town/town_profil.h"
#include "level/waves/spawner.h"
#include "platform/fields.h"
#include "platform/navigation.h"
#include "platform/random.h"

namespace Vostrel::Procedural {
namespace {

// Unsigned addition wraps, where a signed sum with a seed near the largest int would be undefined.
int WrappingSum(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }

}  // namespace

void ProceduralSpawner::Describe(Fields& f) { f("spawnChance", spawnChance).AtLeast(0).AtMost(1); }

void ProceduralSpawner::Spawn(const TownProfilSO& data) {
    for (const Ref<Object>& place : Owner().Children()) {
        if (Random().Fraction() <= spawnChance) data.environmentPrefab->CreateAnyUnder(place);
    }
}

void ProceduralSpawner::Clear() {
    // The places themselves stay, so `Spawn` can fill them again.
    for (const Ref<Object>& place : Owner().Children()) {
        for (const Ref<Object>& scenery : place->Children()) Destroy(scenery);
    }
}

void GroundPattern::Describe(Fields& f) {
    f("environmentSpawner", environmentSpawner);
    f("navMeshSurface", navMeshSurface);
    f("obstacleFolder", obstacleFolder);
    f("spawnPoints", spawnPoints);
}

void PatternSelector::Describe(Fields& f) { f("forceGroundPattern", forceGroundPattern).Optional(); }

void PatternSelector::ChoosePatternRandomly(const TownProfilSO& data, bool isLastLevel, int level) {
    // Taken before `GetSeed`, which may itself draw from this generator. A return that skipped the
    // restore at the end would leave later draws elsewhere following from this street's seed.
    const Generator savedState = Random();
    Random().Seed(WrappingSum(level, data.GetSeed()));

    if (!forceGroundPattern) {
        const Ref<PrefabList> grounds = isLastLevel ? data.lastGroundPrefabs : data.groundPrefabs;
        chosenGround = grounds->CreateAnyUnder(Owner())->Get<GroundPattern>();
    }
    GroundPattern& ground = *CurrentGroundPattern();
    ground.Owner().SetLocalPosition({});
    ground.Owner().SetLocalRotation({});
    // With a chance of 0.7, a draw of 0.6 gives an obstacle pattern. A last slot makes no draw
    // here at all.
    if (!isLastLevel && Random().Fraction() <= data.obstaclePatternChance) {
        CurrentObstaclePattern = data.ObstaclePrefab->CreateAnyUnder(ground.obstacleFolder)->Get<ObstaclePattern>();
    }
    ground.environmentSpawner->Spawn(data);
    ground.navMeshSurface->Build();

    Random() = savedState;
}

}  // namespace Vostrel::Procedural
