/*
 * Picks templates and seeds with the shared random generator, so a pick here shifts the draws that
 * come after it.
 */
#include "level/town/town_profil.h"

#include <limits>

#include "level/waves/spawn_settings.h"
#include "platform/fields.h"
#include "platform/random.h"

namespace Vostrel::Procedural {
namespace {

int DrawSeed() { return Random().Range(0, std::numeric_limits<int>::max()); }

}  // namespace

void PrefabList::Describe(Fields& f) { f("prefabList", prefabList).NotEmpty(); }

Ref<Object> PrefabList::CreateAnyUnder(Ref<Object> parent) const {
    return Instantiate(Random().Pick(prefabList), parent->Position(), parent->Rotation(), parent);
}

void TownProfilSO::Describe(Fields& f) {
    f("environmentPrefab", environmentPrefab);
    f("groundPrefabs", groundPrefabs);
    f("lastGroundPrefabs", lastGroundPrefabs);
    f("ObstaclePrefab", ObstaclePrefab);
    f("obstaclePatternChance", obstaclePatternChance).AtLeast(0).AtMost(1);
    f("isAlwayRandom", isAlwayRandom);
    f("randomInSaveSeeds", randomInSaveSeeds);
    f("seed", seed);
    f("savedSeed", savedSeed);
    f("units", units);
}

// `isAlwayRandom` wins over the saved seeds, and those win over `seed`. With only
// `randomInSaveSeeds` on, a `savedSeed` of 4 and 9 gives one of the two, while an empty one falls
// through to `seed`.
int TownProfilSO::GetSeed() const {
    if (isAlwayRandom) return DrawSeed();
    if (randomInSaveSeeds && !savedSeed.empty()) return Random().Pick(savedSeed);
    // A seed drawn here is not stored, so two calls can differ while `seed` is 0.
    return seed != 0 ? seed : DrawSeed();
}

void TownProfilSO::RandomSeed() { seed = DrawSeed(); }

}  // namespace Vostrel::Procedural
