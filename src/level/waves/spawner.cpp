/*
 * Plays a wave plan step by step on a seeded random generator and counts the enemies down to the
 * win. SetSpawnData must come first, as it stores the plan, the seed and the enemy types;
 * StartSpawning then resets the counters, and Frame walks through waves and cohorts. EndPlayback
 * gives the generator its earlier state back, after the last wave or on Stop. The win is separate:
 * OnUnitDespawn counts down from the plan's total and can reach zero long after spawning has
 * ended.
 */
#include "level/waves/spawner.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "battle/catalogue/unit_factory.h"
#include "battle/data/unit_progression_profile.h"
#include "battle/data/unit_tier_data.h"
#include "battle/units/unit.h"
#include "battle/units/unit_ref.h"
#include "kit/save/save_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/town/level_handler.h"
#include "level/town/patterns.h"
#include "level/town/town_profil.h"
#include "level/waves/spawn_settings.h"
#include "level/waves/spawn_signs.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/time.h"
#include "screens/effects/floating_text.h"
#include "tutorials/levels/force_retry_tutorial.h"

namespace Vostrel {

void EnemySpawner_SpawnPoint::Describe(Fields& f) {
    f("position", position);
    f("spawSign", spawSign);
    f("extent", extent).AtLeast(0);
}

}  // namespace Vostrel

namespace Vostrel::Spawner {
namespace {

constexpr float WIN_DELAY = 2;  // seconds of celebration
constexpr double HARD_HEALTH_FACTOR = 2;
constexpr double HARD_DAMAGE_FACTOR = 2.5;

}  // namespace

void Spawner::Describe(Fields& f) {
    f("handler", handler);
    f("destination", destination);
}

void Spawner::Enabled() { ForceRetryTutorial::onLevelWillHard.Add(this, &Spawner::ForceNextSpawnsWithHardDamages); }

void Spawner::Disabled() { ForceRetryTutorial::onLevelWillHard.Remove(this, &Spawner::ForceNextSpawnsWithHardDamages); }

void Spawner::SetSpawnData(SpawnData data, SpawnPoints spawnpoints) {
    // Drawn once per plan, not per start, so each StartSpawning begins from the same random state.
    seed = Random().Range(0, std::numeric_limits<int>::max());
    spawnData = std::move(data);
    spawnPoints = std::move(spawnpoints);
    unitsWeight = handler->townProfil->units;
}

int Spawner::GetCurrentLevel() const { return SavedLevel(); }

// Falls back to the ground pattern's points when SetSpawnData got none, and keeps them for later
// calls.
const Spawner::SpawnPoints& Spawner::GetSpawnPoints() {
    if (!spawnPoints.empty()) return spawnPoints;
    const Ref<Procedural::GroundPattern> ground = handler->CurrentGroundPattern();
    spawnPoints = ground->spawnPoints;
    if (spawnPoints.empty()) throw std::runtime_error("Can not found spawnpoint in pattern " + ground->Owner().name);
    return spawnPoints;
}

void Spawner::StartSpawning() {
    originalRandomState = Random();
    Random().Seed(seed);
    pendingWin.Stop();
    levelIsEnding = false;
    unitSpawned = 0;
    spawnTimer = 0;
    remainingUnits = spawnData.totalSpawn;
    startSpawnTime = Time::Now();
    spawnWaveIndex = spawnCohortIndex = 0;
    // Listeners find the counters reset and the generator seeded, but IsSpawning() still false.
    onStartSpawn();
    isSpawning = true;
}

void Spawner::Stop() {
    pendingWin.Stop();
    EndPlayback();
    onStopSpawn();
}

void Spawner::EndPlayback() {
    if (originalRandomState) Random() = *originalRandomState;
    nextSpawnAreHighDamages = false;
    isSpawning = false;
}

// One step of the plan a frame, so at most one enemy.
void Spawner::Frame() {
    if (!isSpawning) return;
    Wave& wave = spawnData.waves.at(spawnWaveIndex);
    Cohort& cohort = wave.cohorts.at(spawnCohortIndex);
    // Each branch takes a frame of its own, so a cohort that is due starts no sooner than the
    // frame after its wave.
    if (!wave.haveStart) {
        wave.haveStart = IsDue(wave.startTime);
    } else if (!cohort.haveStart) {
        if (IsDue(cohort.startTime)) StartCohort(cohort);
    } else if (cohort.haveEnd) {
        LeaveCohort(wave);
    } else {
        RunCohort(cohort);
    }
}

// Wave and cohort times both count from the start of the playback: begun at 100 s, a start time of
// 12 is due at 112 s.
bool Spawner::IsDue(float startTime) const { return Time::Now() >= startSpawnTime + startTime; }

void Spawner::StartCohort(Cohort& cohort) {
    currentCohortSpawnPoint = Random().Pick(GetSpawnPoints());
    currentCohortSpawnCounter = 0;
    // Spreads the cohort over its duration, but with gaps no longer than the target. With a target
    // of 0.5 s, 6 s for 20 enemies gives 0.3 s, and 6 s for 4 gives 0.5 s, not 1.5 s. A count of 0
    // divides to infinity, so the target is taken.
    currentCohortSpawnRate = std::min(spawnData.settings->targetTimeBetweenUnitSpawn,
                                      cohort.duration / static_cast<float>(cohort.spawnCount));
    totalCohortTimeElapsed = 0;
    cohort.haveStart = true;
    currentCohortSpawnPoint->spawSign->Display(cohort.duration);
}

void Spawner::RunCohort(Cohort& cohort) {
    // A plan's cohorts may add up to more than its total.
    if (currentCohortSpawnCounter < cohort.spawnCount && unitSpawned < spawnData.totalSpawn) {
        if (spawnTimer >= currentCohortSpawnRate) {
            spawnTimer = 0;
            SpawnEnemy(*currentCohortSpawnPoint);
        } else {
            spawnTimer += Time::Delta();
        }
    }
    // Time ends a cohort even when enemies are still owed; EndWave makes up for them.
    if (totalCohortTimeElapsed >= cohort.duration) {
        cohort.haveEnd = true;
    } else {
        totalCohortTimeElapsed += Time::Delta();
    }
}

void Spawner::LeaveCohort(Wave& wave) {
    if (++spawnCohortIndex < wave.GetCohortCount()) return;
    spawnCohortIndex = 0;
    EndWave(wave);
}

// After the last wave, the enemies still owed appear at once on the first spawn point. They come
// before EndPlayback, so they use the seeded generator and keep the harder stats if those are on.
void Spawner::EndWave(Wave& wave) {
    wave.haveEnd = true;
    if (spawnWaveIndex + 1 < spawnData.GetWaveCount()) {
        ++spawnWaveIndex;
        return;
    }
    while (unitSpawned < spawnData.totalSpawn) SpawnEnemy(*GetSpawnPoints().front());
    EndPlayback();
}

void Spawner::SpawnEnemy(const EnemySpawner_SpawnPoint& point) {
    // Counted before a type is picked, else the loop in EndWave would not end when no type has a
    // weight.
    ++currentCohortSpawnCounter;
    ++unitSpawned;
    const Vec3 offset = point.position->Right() * Random().Range(-point.extent, point.extent);
    const std::optional<int> type = GetRandomWeightedIndex();
    if (!type) {
        Log::Error("no enemy type has a weight at level {}", spawnData.level);
        // The enemy that could not appear still leaves the count, so that the level can be won.
        return OnUnitDespawn();
    }

    const UnitEnnemyData& data = *unitsWeight[*type]->unitData;
    const Vec3 origin = point.Owner().Position();
    const Quat facing = LookRotation(destination->Position() - origin);
    const Ref<Unit> unit = UnitFactory::Spawn(data.unitName, GetCurrentLevel(), origin + offset, facing);
    unit->finishLinePos = destination->Position() + offset;
    unit->SetHealth(unit->Health() * (nextSpawnAreHighDamages ? HARD_HEALTH_FACTOR : 1));
    unit->SetAttackDamage(unit->AttackDamage() * (nextSpawnAreHighDamages ? HARD_DAMAGE_FACTOR : 1));
    unit->loot = data.progressionProfile->GetLoot(SavedLevel());
    unit->onDeath.Add(this, &Spawner::PayLoot);
}

// An infinite weight wins at once, without a draw; zero and negative weights are left out. Weights
// 1, 0 and 3 sum to 4: a draw of 0.2 stops at the first share, 0.25, while 0.6 passes it, skips
// the second type and takes the third.
std::optional<int> Spawner::GetRandomWeightedIndex() const {
    if (unitsWeight.empty()) return std::nullopt;
    const int count = static_cast<int>(unitsWeight.size());
    const auto weightOf = [this](int index) {
        return unitsWeight[index]->weightOverLevels.Evaluate(static_cast<float>(spawnData.level));
    };

    float sum = 0;
    for (int i = 0; i < count; ++i) {
        const float weight = weightOf(i);
        if (weight == std::numeric_limits<float>::infinity()) return i;
        if (weight > 0) sum += weight;
    }

    const float draw = Random().Fraction();
    std::optional<int> pick;  // stays at the last type with a weight if rounding leaves the total short of the draw
    float total = 0;
    // Asking for a pick first keeps a draw of 0 from ending the loop before a type is found.
    for (int i = 0; i < count && !(pick && total >= draw); ++i) {
        if (const float weight = weightOf(i); weight > 0) {
            total += weight / sum;
            pick = i;
        }
    }
    return pick;
}

void Spawner::PayLoot(Ref<Unit> unit) {
    GameManager::Instance()->AddEnergy(unit->loot);
    FloatingText::SpawnNewText("+" + NumberText(unit->loot), unit->body->Head()->Position());
    OnUnitDespawn();
}

// Enemies still to come are in the count, so an empty field between waves is no win.
void Spawner::OnUnitDespawn() {
    if (--remainingUnits != 0) return;
    const bool isLevelStarted = LevelManager::Instance()->IsLevelStarted;
    Log::Info("{}  {}", FlagText(levelIsEnding), FlagText(isLevelStarted));
    if (levelIsEnding || !isLevelStarted) return;
    levelIsEnding = true;
    for (const Ref<Unit>& ally : Unit::GetUnitsOfType(UnitType::Melee | UnitType::Range, UnitOwner::Ally)) {
        ally->Celebrate();
    }
    SoundGroups::Play("Cheer");
    onLevelClear();
    pendingWin = WaitForExecute(WIN_DELAY, [] {
        // The level may have ended during the delay.
        if (const auto level = LevelManager::Instance(); level->IsLevelStarted) level->NotifyLevelComplete();
    });
}

}  // namespace Vostrel::Spawner
