/*
 * Checks the rules behind a level without playing it: rewards, the generated plan of waves and
 * cohorts, starting energy and the rebuilding of the navigation mesh. Generated plans go through
 * ExpectSoundPlan, which hands each wave to ExpectSoundCohorts along with a clock that runs on
 * across the whole plan. The bounds for a plan are read from its own settings, so the shipped data
 * can change without new numbers here. Fixed cases cover the limits where a plan, a partition or a
 * reward changes its behaviour.
 */
#include <numeric>

#include "level/flow/so_economy.h"
#include "level/town/nav_mesh_manager.h"
#include "level/waves/spawn_data_generator.h"
#include "platform/navigation.h"
#include "platform/random.h"
#include "support/test_world.h"

using namespace Vostrel;
using namespace Vostrel::Spawner::SpawnDataGenerator;
using Plan = Vostrel::Spawner::SpawnData;
using testing::ElementsAre;
using Vostrel::Spawner::SpawnGeneratorSettings;

namespace {

class LevelRules : public TestWorld {
public:
    // Giving the minimum and the maximum the same value takes chance out of the plan's size and
    // length: 10 enemies at 0.5 seconds each make exactly 5 seconds. Doubled braces are literal
    // braces to fmt.
    Ref<SpawnGeneratorSettings> SettingsFor(int enemies, float secondsEach) {
        return MakeAsset<SpawnGeneratorSettings>(fmt::format(
            R"({{"type": "SpawnGeneratorSettings", "minSpawCountOverLevels": {0}, "maxSpawCountOverLevels": {0},
                 "minPerEnemySpanwDuration": {1}, "maxPerEnemySpanwDuration": {1}}})",
            enemies, secondsEach));
    }
};

// The time is passed by reference and left at the end of the wave, where the caller expects the
// next wave to start.
void ExpectSoundCohorts(const Vostrel::Spawner::Wave& wave, const SpawnGeneratorSettings& settings, float& time) {
    ASSERT_FALSE(wave.cohorts.empty());
    EXPECT_EQ(wave.cohorts.front().startDelay, 0);
    // Every cohort gets an enemy and a second, even when the wave is too small for that.
    EXPECT_EQ(wave.GetCohortTotalSpawn(), std::max(wave.spawnCount, wave.GetCohortCount()));
    EXPECT_NEAR(wave.GetCohortTotalDuration(), std::max<double>(wave.duration, wave.GetCohortCount()), 0.01);
    for (const auto& cohort : wave.cohorts) {
        // This compares floats exactly, so the generator has to add up the durations in the same
        // order as the loop does here.
        EXPECT_EQ(cohort.startTime, time);
        EXPECT_GE(cohort.spawnCount, 1);
        EXPECT_GT(cohort.duration, 0.99f);
        EXPECT_GE(cohort.startDelay, 0);
        EXPECT_LE(cohort.startDelay, settings.maxDelayBetweenCohort);
        time += cohort.GetTotalDuration();
    }
}

void ExpectSoundPlan(const Plan& plan) {
    const SpawnGeneratorSettings& settings = *plan.settings;
    // The curve can give a fraction while the total is a whole number, so the lower bound is
    // rounded down: a minimum of 4.6 allows 4 enemies.
    EXPECT_GE(plan.totalSpawn, FloorToInt(settings.minSpawCountOverLevels.Evaluate(static_cast<float>(plan.level))));
    EXPECT_LE(plan.totalSpawn, settings.maxSpawCountOverLevels.Evaluate(static_cast<float>(plan.level)));
    EXPECT_GE(plan.GetWaveCount(), GetMaxFactor(plan.totalSpawnDuration, settings.maxWaveDuration));
    EXPECT_LE(plan.GetWaveCount(), GetMaxFactor(plan.totalSpawnDuration, settings.targetMinWaveDuration));
    EXPECT_EQ(plan.waves.at(0).startDelay, 0);

    int enemies = 0;
    float time = 0, duration = 0;
    for (const auto& wave : plan.waves) {
        EXPECT_EQ(wave.startTime, time);
        EXPECT_LE(wave.startDelay, settings.maxDelayBetweenWave);
        ExpectSoundCohorts(wave, settings, time);
        // The wave's own count is added up and not that of its cohorts, which is higher when there
        // are more cohorts than enemies: 2 enemies in 3 cohorts spawn 3.
        enemies += wave.spawnCount;
        duration += wave.GetTotalDuration();
    }
    EXPECT_EQ(enemies, plan.totalSpawn);
    EXPECT_NEAR(duration, plan.totalSpawnDuration, 0.01);
}

TEST_F(LevelRules, RewardsRoundHalvesToEvenAndStayFinite) {
    const auto economy = MakeAsset<SO_Economy>(R"({"type": "SO_Economy", "easyLevels": 10})");
    // Each row holds a level, the reward for winning and the reward for losing. Level 5 shows the
    // rounding: a quarter of 114 is 28.5, which goes to the even 28.
    const int cases[][3] = {{3, 0, 0}, {4, 81, 20}, {5, 114, 28}, {8, 308, 77}, {10, 577, 144}, {12, 1297, 324}};
    for (const auto& [level, won, lost] : cases) {
        EXPECT_EQ(economy->GetSuccessRewardAtLevel(level), won) << level;
        EXPECT_EQ(economy->GetFailRewardAtLevel(level), lost) << level;
    }
    // At these levels the reward must neither overflow to infinity nor drop below that of level
    // 213.
    for (const int level : {214, 5000, std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(std::isfinite(economy->GetSuccessRewardAtLevel(level)));
        EXPECT_GE(economy->GetFailRewardAtLevel(level), economy->GetFailRewardAtLevel(213));
    }
}

TEST_F(LevelRules, ShippedSettingsGiveSoundPlansAtEveryLevel) {
    const auto settings = Assets::Load<SpawnGeneratorSettings>("data/level/waves");
    for (int seed = 0; seed < 25; ++seed) {
        Random().Seed(seed);
        for (int level = 1; level <= 200; ++level) {
            Plan plan;
            ASSERT_TRUE(GenerateData(settings, level, plan));
            ExpectSoundPlan(plan);
            // The checks in ExpectSoundPlan do not end the test by themselves, so this stops at
            // the first bad plan and names the seed that reproduces it.
            ASSERT_FALSE(HasFailure()) << "seed " << seed << ", level " << level;
        }
    }
}

TEST_F(LevelRules, APlanLastsAtLeastOneWave) {
    Plan plan;
    // Ten enemies at 0.49 seconds last 4.9 seconds, too short for a wave, and the generator
    // throws. At 5 seconds exactly one wave fits.
    EXPECT_THROW(GenerateData(SettingsFor(10, 0.49f), 1, plan), std::runtime_error);
    ASSERT_TRUE(GenerateData(SettingsFor(10, 0.5f), 1, plan));
    EXPECT_EQ(plan.GetWaveCount(), 1);
}

TEST_F(LevelRules, PartitionsDrawOnlyWhenThereIsAChoice) {
    // A copy of the generator's state is compared after the forced partitions: an equal state
    // means that none of them drew a number. Three parts of at least 2 need 6, so 5 gives no
    // result, and a single part takes the whole sum even below its minimum.
    const Generator before = Random();
    EXPECT_THAT(*GetSummOf(7, 1, 9), ElementsAre(7));
    EXPECT_FALSE(GetSummOf(5, 3, 2));
    EXPECT_THAT(*GetSummOf(3, 3, 1), ElementsAre(1, 1, 1));
    EXPECT_THAT(*GetSummOfFloat(1.5f, 2, 0.5f), ElementsAre(0.5f, 0.5f));
    EXPECT_EQ(Random(), before);

    const std::vector<int> parts = *GetSummOf(40, 6, 3);
    EXPECT_THAT(parts, testing::Each(testing::Ge(3)));
    EXPECT_EQ(std::reduce(parts.begin(), parts.end()), 40);
}

TEST_F(LevelRules, StartingEnergyFollowsTheCrowd) {
    // The bonus comes on top of the energy for the crowd, 240 + 15 = 255, but level 1 stays at 80
    // in spite of 47 enemies and a bonus.
    const int cases[][4] = {{5, 47, 0, 240}, {5, 47, 15, 255}, {5, 10, 0, 80}, {1, 47, 15, 80}};
    for (const auto& [level, enemies, bonus, energy] : cases) {
        Plan plan;
        plan.level = level;
        plan.totalSpawn = enemies;
        EXPECT_EQ(plan.GetTotalEnergy(10, bonus), energy);
    }
}

TEST_F(LevelRules, AHandMadePlanGetsItsTimeLineFromItsCohorts) {
    const Plan plan = MakeAsset<Vostrel::Spawner::SpawnDataSO>(R"({"type": "SpawnDataSO", "data": {
        "settings": "data/level/waves", "waves": [
            {"cohorts": [{"spawnCount": 4, "duration": 3}]},
            {"startDelay": 2, "cohorts": [{"spawnCount": 1, "duration": 1},
                                          {"spawnCount": 5, "duration": 3, "startDelay": 4}]}]}})")
                          ->data;
    // The data names neither totals nor start times, so they are derived. The first wave lasts 3
    // seconds and the second starts after its delay of 2, at 5; its second cohort follows 1 second
    // of spawning and a delay of 4, at 10, and ends at 13.
    EXPECT_EQ(plan.totalSpawn, 10);
    EXPECT_EQ(plan.totalSpawnDuration, 13);
    EXPECT_EQ(plan.waves[1].startTime, 5);
    EXPECT_EQ(plan.waves[1].cohorts[1].startTime, 10);
}

TEST_F(LevelRules, RequestsDuringAMeshRebuildLeadToOneMore) {
    const auto manager = Make(R"({"NavMeshManager": {}})")->Get<NavMeshManager>();
    manager->surface =
        Make(R"({"NavSurface": {}, "layer": "Ground", "BoxCollider": {"size": [9, 1, 9]}})")->Get<NavSurface>();
    for (int request = 0; request < 3; ++request) manager->BuildNavMesh();
    const auto isIdle = [&] { return !manager->Baking(); };
    ASSERT_TRUE(WaitUntil(isIdle));
    // The value 1 serves as a marker: finding 0.25 again shows that another rebuild ran after the
    // first had ended.
    manager->surface->cellSize = 1;  // each rebuild sets its own
    Wait(1);
    EXPECT_EQ(manager->surface->cellSize, 0.25f);
    EXPECT_FALSE(manager->Baking());
    EXPECT_TRUE(Navigation::Sample(UP * 0.5f, 0.5f));
}

}  // namespace
