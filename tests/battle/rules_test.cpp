/*
 * Checks the battle rules in two layers. The Formulas tests build progression profiles from a few
 * JSON fields and compare the numbers they return, and also check that unusable assets raise an
 * error. The Rules tests put units and projectiles into an arena, let time pass with Step or Wait,
 * and then look at health, position, targets or pools. Many of them depend on pooling: a killed or
 * recalled unit is handed out again as the same object, so anything one life leaves behind would
 * show in the next.
 */
#include <limits>

#include "battle/arena.h"
#include "battle/bonuses/unit_bonuses.h"
#include "battle/catalogue/unit_data_base.h"
#include "battle/catalogue/unit_pool.h"
#include "battle/data/unit_progression_profile.h"
#include "battle/projectiles/projectile.h"
#include "battle/states/state.h"
#include "battle/states/state_transition.h"
#include "kit/save/save_manager.h"
#include "meta/skins/barracks_manager.h"
#include "platform/time.h"

namespace Vostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Formulas : public TestWorld {
public:
    // The given fields are pasted into a JSON object that already has attackSpeed, because a
    // profile without it is refused. The doubled braces are fmt's escape for literal ones.
    Ref<UnitProgressionProfile> Profile(std::string_view fields) {
        return MakeAsset<UnitProgressionProfile>(
            fmt::format(R"({{"type": "UnitProgressionProfile", "attackSpeed": 1, {}}})", fields));
    }
};

TEST_F(Formulas, AllyStats) {
    const auto ally =
        Profile(R"("baseUpgradePrice": 10, "healthRateGrowth": 1.5, "baseHp": 100, "unitStepLevelUp": 1.65)");
    EXPECT_EQ(ally->GetUnitPower(3), 618);
    EXPECT_EQ(ally->GetLevelHealth(3), 744);
    EXPECT_EQ(ally->GetDPS(3), 1);
    EXPECT_EQ(ally->GetAttackDamage(3), 1);
    EXPECT_EQ(Profile(R"("baseUpgradePrice": 600, "baseHp": 100, "isAOE": true)")->GetAttackDamage(0), 2);
}

TEST_F(Formulas, EnemyStatsGrowInSteps) {
    // Health doubles in steps, and a step can span more than one level: levels 3 and 4 share 4,
    // and level 10 has reached only 64, which is 2 to the 6th.
    const auto enemy =
        Profile(R"("Ennemy": true, "isAOE": true, "baseHp": 1, "healthRateGrowth": 2, "enemyGrowth": 2)");
    for (const auto& [level, health] : {std::pair{1, 1}, {2, 2}, {3, 4}, {4, 4}, {10, 64}}) {
        EXPECT_EQ(enemy->GetLevelHealth(level), health);
        EXPECT_EQ(enemy->GetUnitPower(level), 20 * health);
    }
    // For the same enemy and level the two getters give different numbers, 5 and 2, so one cannot
    // replace the other.
    EXPECT_EQ(enemy->GetAttackDamage(10), 5);
    EXPECT_EQ(enemy->GetEnemyAttackDamage(10), 2);
    EXPECT_EQ(enemy->GetEnemyAttackDamage(14), 4);
}

TEST_F(Formulas, PricesTieToEvenAndLootAwayFromZero) {
    const auto profile = Profile(R"("baseUpgradePrice": 100)");
    // The growth is left at its default, which these figures put at 1.55 per level: 100 * 1.55 is
    // 155, 100 * 1.55^2 is 240.25 and becomes 240, and 100 * 1.55^5 is about 894.66 and becomes
    // 895.
    for (const auto& [level, price] : {std::pair{1, 155}, {2, 240}, {5, 895}, {10, 8004}}) {
        EXPECT_EQ(profile->GetLevelUpPrice(level), price);
    }
    for (const auto& [level, loot] : {std::pair{1, 11}, {5, 15}, {20, 87}}) EXPECT_EQ(profile->GetLoot(level), loot);
    // 3 * 1.5 is 4.5 and goes down to the even 4, while 5 * 1.5 is 7.5 and goes up to the even 8.
    // Rounding halves away from zero would make the first one 5, so the pair tells the two modes
    // apart.
    EXPECT_EQ(Profile(R"("baseUpgradePrice": 3, "unitUpgradePriceGrowth": 1.5)")->GetLevelUpPrice(1), 4);
    EXPECT_EQ(Profile(R"("baseUpgradePrice": 5, "unitUpgradePriceGrowth": 1.5)")->GetLevelUpPrice(1), 8);
    EXPECT_EQ(Profile(R"("baseLoot": 5.25)")->GetLoot(0), 11);
}

TEST_F(Formulas, HugeLevelsSaturate) {
    const auto profile = Profile(R"("baseUpgradePrice": 10, "baseHp": 10, "healthRateGrowth": 2)");
    // Doubling over 5000 levels is far beyond even a double, so price and health must stop at the
    // largest float instead of becoming infinite. Loot is an integer and stops at the largest int.
    constexpr double LARGEST = std::numeric_limits<float>::max();
    EXPECT_EQ(profile->GetLevelUpPrice(5000), LARGEST);
    EXPECT_EQ(profile->GetLevelHealth(5000), LARGEST);
    EXPECT_EQ(profile->GetAttackDamage(5000), 2) << "power and health grow alike here, so damage stays as it began";
    EXPECT_EQ(profile->GetLoot(5000), std::numeric_limits<int>::max());
}

TEST_F(Formulas, AssetsThatCannotWorkAreRefused) {
    // Each pair holds an asset's JSON and a piece that the error message must contain, so a
    // refusal for some other reason does not pass.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "UnitProgressionProfile"})", "attackSpeed"},
        {R"({"type": "UnitProgressionProfile", "attackSpeed": 1, "scalingSpeed": 0})", "scalingSpeed"},
        {R"({"type": "UnitSettings", "unitType": "Melee", "sightScanSteps": 0})", "sightScanSteps"},
        {R"({"type": "UnitSettings", "unitType": ["Melee", "Range"]})", "unitType"},
        {R"({"type": "UnitTierData", "drawBlockRange": 0})", "drawBlockRange"},
        {R"({"type": "UnitTierData", "prefabResourcesPath": "templates/units/dragon"})", "dragon"},
        {R"({"type": "UnitBonusBulletEffect"})", "effectPerTier"},
        {R"({"extends": "data/units/behaviour/gunner", "InitialState": "data/units/states#march"})", "not listed"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { MakeAsset<Asset>(entry.first); }, ThrowsMessage<AssetError>(HasSubstr(entry.second)));
    }
    // These two go through Make, which builds an object rather than an asset, and must raise the
    // same error type. Here the message is not checked.
    EXPECT_THROW(Make(R"({"AOEDropingProjectile": {"speed": 1}})"), AssetError);
    EXPECT_THROW(Make(R"({"Unit": {"settings": "data/units/settings#police"}})"), AssetError);
}

class Rules : public Arena {
public:
    /// Replaces a pool by one of a shipped template with some changes.
    void Vary(std::string_view name, std::string_view base, std::string_view changes) {
        // Each call writes the same path, so a later variation replaces the file of an earlier
        // one.
        AddFile("templates/variant.json", fmt::format(R"({{"extends": "templates/units/{}", {}}})", base, changes));
        const Ref<UnitTierData> tier = UnitFactory::FindPool(name)->tierData;
        // The tier data of the existing pool is changed in place and then used for the new pool,
        // so only the template differs. Units must be placed after this call to come from the
        // variant.
        tier->prefabResourcesPath = "templates/variant";
        UnitFactory::CreatePool(tier, 0);
    }
    static void Wear(std::string_view tier) {
        UnitFactory::CreatePool(Assets::Load<UnitTierData>(fmt::format("data/skins/{}", tier)), 0);
    }
    static Ref<UnitEffect> Effect(std::string_view name) {
        return Assets::Load<UnitEffect>(fmt::format("data/units/effects#{}", name));
    }
    // The shot comes back without a target. Callers add their effects first and call SetTarget
    // last.
    static Ref<Projectile> Shot(std::string_view name, Vec3 from, double damage) {
        const auto source = Assets::Load<Template>(fmt::format("templates/projectiles/{}", name));
        const Ref<Projectile> shot = Instantiate(source, from, {})->Get<Projectile>();
        shot->damage = damage;
        return shot;
    }
};

TEST_F(Rules, AUnitIsLiveOnlyFromTheEndOfItsScaleInWhichIgnoresAPause) {
    // Wait goes on while the game's time scale is 0, so the 0.1 and 0.3 seconds below fall before
    // and after the end of the scale-in.
    Time::SetScale(0);
    const Ref<Unit> barrier = Put(BARRIER, 0, 0), policeman = Put(POLICE, 2, 0), recalled = Put(POLICE, 3, 0);
    Wait(0.1f);
    EXPECT_EQ(Count(UnitOwner::Ally), 0);
    // This unit is recalled before it goes live, so the listener must not fire in this life. The
    // last line of the test brings the same object live again, which would trigger the failure if
    // despawning had kept the listener.
    recalled->onSpawn.Add(this, [] { ADD_FAILURE() << "a listener outlived its life"; });
    recalled->Despawn(true);
    Wait(0.3f);
    EXPECT_THAT(Unit::GetUnitsOfType(UnitType::All, UnitOwner::Ally), ElementsAre(policeman, barrier));
    EXPECT_EQ(Live(Put(POLICE, 3, 0)), recalled);
}

TEST_F(Rules, ArmourTakesItsShareEvenOfAKillButNeverHeals) {
    const Ref<Unit> unit = Dummy(POLICE, 0, 0, 100);
    std::vector<int> hits;
    unit->onTakeDamage.Add(this, [&hits](int damage) { hits.push_back(damage); });
    unit->damageReduction = 30;
    // Kill counts as a hit for the full 100 health. Armour of 30 percent holds off its share, so
    // 70 lands and 30 remains.
    unit->Kill();
    EXPECT_DOUBLE_EQ(unit->Health(), 30);
    // With 150 percent, 10 * (1 - 1.5) would be -5 and would heal the unit. The hit has to be
    // reported as 0 instead.
    unit->damageReduction = 150;
    unit->InflictDamage(10);
    unit->damageReduction = 0;
    // Listeners get whole numbers with the fraction cut off: 9.99 arrives as 9, not 10.
    unit->InflictDamage(9.99);
    EXPECT_THAT(hits, ElementsAre(70, 0, 9));
}

TEST_F(Rules, ADeathIsToldOnceEvenWhenItEndsTheLevel) {
    const Ref<Unit> unit = Dummy(PROTESTER, 0, 0);
    const Ref<UnitPool> pool = UnitFactory::FindPool(PROTESTER);
    int deaths = 0;
    // The level is stopped from inside the callback, while the death is still being handled.
    // Neither that nor the later hit on the dead unit may report a second death.
    unit->AddDeathCallback(this, [&deaths] {
        ++deaths;
        UnitFactory::OnLevelStop();
    });
    unit->Kill();
    unit->InflictDamage(5);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(pool->TotalObjectCount(), 41);
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(Rules, ASkinChangeRebuildsThePoolAndItsUnitsLeaveTheRegistry) {
    Dummy(POLICE, 0, 0);
    BarracksManager::Instance()->SelectSkin(UnitType::Melee, SkinType::Civil);
    Step();
    EXPECT_EQ(Count(UnitOwner::Ally), 0);
    EXPECT_EQ(Put(POLICE, 0, 0)->unitTierData->skinProgression->skinType, SkinType::Civil);
    // The default profile holds the price before any bonus, so the difference of 2 comes from the
    // selected skin.
    const int basePrice = UnitDataBase::Instance()->GetDefaultProgressionProfile(UnitType::Melee)->inGamePrice;
    EXPECT_EQ(UnitDataBase::Instance()->GetInGamePrice(UnitType::Melee), basePrice - 2);
}

TEST_F(Rules, LevelsAreSavedAndALostRecordIsMadeAgain) {
    const double price = UnitDataBase::Instance()->GetLevelUpPrice(UnitType::Range);
    // The record is erased before the level-up, so the save that is read back lacks it. Loading
    // must supply a new one at level 1 without disturbing the level 2 of the other type.
    SaveManager::currentSave().UnitDatas().erase(BARRIER);
    UnitDataBase::Instance()->LevelUp(UnitType::Range);
    Restart();
    SaveManager::LoadGame();
    LoadScene("Arena");
    EXPECT_EQ(UnitDataBase::Instance()->GetUnitLevel(UnitType::Range), 2);
    EXPECT_EQ(UnitDataBase::Instance()->GetUnitLevel(UnitType::Barrier), 1);
    EXPECT_GT(UnitDataBase::Instance()->GetLevelUpPrice(UnitType::Range), price);

    EXPECT_THROW(Put("UnitDragon", 0, 0), std::out_of_range);
    EXPECT_FALSE(UnitDataBase::Instance()->GetSpecialUnit("UnitDragon"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UnitDragon"), HasSubstr("no such unit name")));
}

TEST_F(Rules, ShakesHappenInEveryLifeAndLeaveNothingAskew) {
    Vary(BARRIER, "barrier_default_1", R"("UnitBarrier": {"shakeOnTakeDamage": true})");
    for (int life = 0; life < 3; ++life) {
        const Ref<Unit> barrier = Dummy(BARRIER, 0, 0);
        EXPECT_EQ(barrier->Position(), Vec3());
        EXPECT_EQ(barrier->model->LocalPosition(), Vec3());
        // The hit displaces both the unit and its model, and the kill comes while they are still
        // off centre. The two zero checks at the top of the next round would catch an offset that
        // was carried over.
        barrier->InflictDamage(1);
        Step(2);
        EXPECT_NE(barrier->Position(), Vec3());
        EXPECT_NE(barrier->model->LocalPosition(), Vec3());
        barrier->Kill();
    }
}

TEST_F(Rules, ARangedUnitPrefersThrowersAndSkipsWhatIsAimedAt) {
    const Ref<Unit> truck = Dummy(TRUCK, 0, 0);
    const Ref<Unit> far = Dummy(PROTESTER, 0, 4), near = Dummy(PROTESTER, 0, 2);
    const Ref<Unit> thrower = Dummy("UnitStoneThrower", 0, 6);
    // The thrower comes first although it is the farthest at 6; the others follow by distance.
    EXPECT_THAT(truck->GetTargets(UnitType::All), ElementsAre(thrower, near, far));
    EXPECT_EQ(truck->GetTarget(UnitType::All), thrower);
    // The first call has marked the thrower as aimed at, so the second passes it over and takes
    // the next in line. Choosing a new target also clears the mark on the old one.
    EXPECT_EQ(truck->GetTarget(UnitType::All), near);
    EXPECT_FALSE(thrower->targetedByRange);

    // The newcomer is the closest, but it is not considered until the truck has scanned again.
    // Until then the already marked near unit is passed over and far leads the list.
    const Ref<Unit> late = Dummy(PROTESTER, 1, 1);
    EXPECT_EQ(truck->GetTargets(UnitType::Melee).front(), far);
    Wait(1);
    EXPECT_EQ(truck->GetTargets(UnitType::Melee).front(), late);
}

TEST_F(Rules, ABarrierThatWasGivenUpOnIsIgnoredForThatLifeOnly) {
    const Ref<Unit> barrier = Dummy(BARRIER, 0, 0), enemy = Dummy(PROTESTER, 0, 2);
    EXPECT_EQ(enemy->GetTarget(UnitType::All), barrier);
    // Entering this state by hand makes the enemy give up on the barrier that it has just picked.
    Assets::Create<StateClearPath>()->OnEnter(*enemy);
    EXPECT_FALSE(enemy->GetTarget(UnitType::All));
    barrier->Kill();
    // The pool hands out the same object, so an ignore list that knew only the object would still
    // exclude it here. The direct SightScan saves waiting for the next one.
    Dummy(BARRIER, 0, 0);
    enemy->SightScan();
    EXPECT_EQ(enemy->GetTarget(UnitType::All), barrier);
}

TEST_F(Rules, TransitionTests) {
    // One situation serves the whole table: the enemy is 3 away from its target, walking towards
    // it, slowed by an effect and freshly hit.
    const Ref<Unit> enemy = Dummy(PROTESTER, 0, 3);
    enemy->SetCurrentTarget(Dummy(POLICE, 0, 0));
    enemy->MoveToTarget();
    Step();
    enemy->ApplyEffect(Effect("soaked"));
    enemy->InflictDamage(1);

    // Without conditions, "and" holds and "or" does not. A plain StateTransition holds by itself,
    // so "not" turns it false and spoils the combination that contains it. An effect mask with two
    // entries needs both, and being slowed alone is not enough.
    const std::pair<const char*, bool> cases[] = {
        {R"("StateTransition", "not": true)", false},
        {R"("CombinedStateTransition", "operator": "and")", true},
        {R"("CombinedStateTransition", "operator": "or")", false},
        {R"("CombinedStateTransition", "transistions": [{}, {"not": true}])", false},
        {R"("StateTransitionAreaMask", "areaMask": 1)", true},
        {R"("StateTransitionAreaMask", "areaMask": 2)", false},
        {R"("StateTransitionTargetAreaMask", "areaMask": 1)", true},
        {R"("StateTransitionCanReachDestination")", true},
        {R"("StateTransitionCanReachTarget")", true},
        {R"("StateTransitionHasEffect", "effectMask": "Slowed")", true},
        {R"("StateTransitionHasEffect", "effectMask": ["Slowed", "Stuned"])", false},
        {R"("StateTransitionHasTarget")", true},
        {R"("StateTransitionIsBeingAttacked")", true},
        {R"("StateTransitionIsBlocked", "time": 1)", true},
        {R"("StateTransitionIsBlocked", "time": 10)", false},
        {R"("StateTransitionTargetInAttackRange")", false},
        {R"("StateTransitionTargetInSight")", true},
        {R"("StateTransitionTargetlessFor")", false},
        {R"("StateTransitionTargetType", "unitType": "Range")", false},
    };
    for (const auto& [text, holds] : cases) {
        const auto test = MakeAsset<StateTransition>(fmt::format(R"({{"type": {}}})", text));
        EXPECT_EQ(test->TransitionPredicate(*enemy), holds) << text;
    }
}

TEST_F(Rules, BonusesGrowWithTheTierAndSaySo) {
    Wear("police#default_3");
    const Ref<Unit> sergeant = Put(POLICE, 0, 0, 4);
    EXPECT_DOUBLE_EQ(sergeant->Health(), sergeant->ProgressionProfile()->GetLevelHealth(4) * 1.25);
    EXPECT_DOUBLE_EQ(sergeant->AttackDamage(), sergeant->ProgressionProfile()->GetAttackDamage(4) * 1.15);

    // The tier given here counts from 0: tier 2 describes the same 25 percent that the policeman
    // wearing default_3 received above.
    const auto text = [](std::string_view bonus, int tier) {
        return Assets::Load<UnitBonus>(fmt::format("data/units/bonuses#{}", bonus))->GetUIDescription(tier);
    };
    EXPECT_EQ(text("health", 2), "<color=#99FFB2> +25% <color=#FFFFFF> Health");
    EXPECT_EQ(text("discount", 2), "Energy cost <color=#99FFB2> -2");
    EXPECT_THAT(text("shuriken", 1), HasSubstr("<color=#99FFB2> 2 <color=#FFFFFF>"));
    EXPECT_EQ(text("slow", 3), "<color=#99FFB2> 25% <color=#FFFFFF> 减慢移动速度");
}

TEST_F(Rules, ABoobyTrapHurtsThoseNearItAndAVolleyGoesToSeveral) {
    // The first two stand about 1.41 from the origin and the third 2.6, which is outside the blast
    // of the trap.
    const Ref<Unit> a = Dummy(PROTESTER, -1, 1), b = Dummy(PROTESTER, 1, 1), c = Dummy(PROTESTER, 0, 2.6f);
    const auto hurt = [&] { return std::vector{a->Health() < 1000, b->Health() < 1000, c->Health() < 1000}; };
    Wear("barrier#postapo_1");
    Dummy(BARRIER, 0, 0)->Kill();
    EXPECT_THAT(hurt(), ElementsAre(true, true, false));

    // Health is put back by hand so that the volley is judged separately from the blast. The third
    // unit was not hurt and needs no reset.
    a->healthPoint = b->healthPoint = 1000;
    Wear("barrier#electric_2");
    Dummy(BARRIER, 0, 0);
    Wait(1);
    EXPECT_THAT(hurt(), ElementsAre(true, true, false));
    EXPECT_FALSE(a->targetedByProjectile);
}

TEST_F(Rules, ASlowLastsFromItsLatestHitAndDoesNotStack) {
    const Ref<Unit> enemy = Dummy(PROTESTER, 0, 20);
    const float pace = enemy->Speed();
    enemy->ApplyEffect(Effect("soaked"));
    Wait(1);
    enemy->ApplyEffect(Effect("swamped"));
    Wait(1.3f);
    // Two slows are applied one second apart, yet the speed is cut by a single factor of 0.75.
    // This moment is 1.3 seconds after the later hit, and half a second further on the slow must
    // be gone.
    EXPECT_FLOAT_EQ(enemy->Speed(), pace * 0.75f);
    enemy->InflictDamage(1);  // its stumble ends after the slow
    Wait(0.5f);
    EXPECT_FLOAT_EQ(enemy->Speed(), pace);
}

TEST_F(Rules, TheStunnedStandAndTheThrownFlyAndBothMarchOn) {
    const Ref<Unit> enemy = Live(Put(PROTESTER, 0, 20));
    Wait(1);
    enemy->ApplyEffect(Effect("shock"));
    Wait(0.1f);
    // The position is taken a little after the shock, so that only movement during the stun itself
    // would break the comparison.
    const Vec3 stunnedAt = enemy->Position();
    Wait(0.2f);
    EXPECT_EQ(enemy->Position(), stunnedAt);

    const Ref<Projectile> shell = Shot("tank_shell", stunnedAt + UP, 1);
    shell->effects.push_back(Effect("knockback"));
    // The shell is aimed at the ground beside the enemy, on the side it marches towards, so the
    // blast throws it back up the z axis. Three seconds later it must have landed and walked past
    // the place where it was stunned.
    shell->SetTarget(stunnedAt - FORWARD * 0.5f);
    Wait(0.6f);
    EXPECT_GT(enemy->Position().z, stunnedAt.z + 0.3f);
    Wait(3);
    EXPECT_LT(enemy->Position().z, stunnedAt.z - 1);
    EXPECT_NEAR(enemy->Position().y, 0, 0.1f);
}

TEST_F(Rules, AKillingShotLeavesNoEffectForTheNextLife) {
    // With 1 health against 5 damage the hit kills, and the knockback arrives together with the
    // death.
    const Ref<Unit> enemy = Dummy(PROTESTER, 0, 3, 1);
    const Ref<Projectile> shot = Shot("tank_shell", {}, 5);
    shot->effects.push_back(Effect("knockback"));
    shot->SetTarget(enemy);
    Wait(0.4f);
    // An ASSERT, because the checks below say nothing unless the pool has returned the very same
    // unit.
    ASSERT_EQ(Put(PROTESTER, 0, 20), enemy);
    EXPECT_TRUE(enemy->isRigidbodyKinematic());
    EXPECT_FALSE(enemy->HasEffects(UnitEffectType::Thrown));
}

TEST_F(Rules, OnlyTheLastSwingOfABurstLands) {
    const Ref<Unit> first = Dummy(POLICE, 0, 0), second = Dummy(POLICE, 1, 0), enemy = Dummy(PROTESTER, 0, 1);
    enemy->AttackUnit(first);
    Wait(0.2f);
    // The second order comes before the first swing has landed and replaces it. Just one blow
    // arrives, on the second target, and 0.2 seconds after the order it is still pending.
    enemy->AttackUnit(second);
    Wait(0.2f);
    EXPECT_EQ(second->Health(), 1000);
    Wait(1);
    EXPECT_EQ(first->Health(), 1000);
    EXPECT_EQ(second->Health(), 1000 - enemy->AttackDamage());
}

TEST_F(Rules, AZoneHitsEveryoneInFrontAndSetsThemAlight) {
    Vary(POLICE, "police_default_1",
         R"("AttackDelayer": {"zoneDamage": true, "zoneHalfExtent": [1, 1, 1], "meleeBuffEffect": "Flamme"})");
    // The zone reaches both units in front, although only one of them is attacked, and leaves out
    // the one behind.
    const Ref<Unit> ahead = Dummy(PROTESTER, 0, 1), aside = Dummy(PROTESTER, 0.8f, 1.5f);
    const Ref<Unit> behind = Dummy(PROTESTER, 0, -1);
    const int parts = aside->Body()->ChildCount();
    Dummy(POLICE, 0, 0)->AttackUnit(ahead);
    Wait(0.5f);
    EXPECT_LT(ahead->Health(), 1000);
    EXPECT_EQ(aside->Health(), ahead->Health());
    EXPECT_EQ(behind->Health(), 1000);
    EXPECT_EQ(aside->Body()->ChildCount(), parts + 1);
    // The flame is an extra child of the body, and despawning has to remove it or it would pile up
    // over the lives of the pooled unit.
    aside->Despawn(true);
    EXPECT_EQ(aside->Body()->ChildCount(), parts);
}

TEST_F(Rules, AThrowIsDroppedWhenEitherSideFalls) {
    for (const bool throwerFalls : {true, false}) {
        const Ref<Unit> target = Dummy(POLICE, 0, 0), thrower = Dummy("UnitStoneThrower", 0, 4);
        thrower->AttackUnit(target);
        (throwerFalls ? thrower : target)->Kill();
        Step(2);
        EXPECT_FALSE(Scenes::Find<Projectile>(Search::All));
        // Clears the survivor away before the second round places its own pair.
        UnitFactory::OnLevelStop();
    }
}

TEST_F(Rules, NoProjectileFollowsItsTargetIntoTheNextLife) {
    const Ref<Unit> target = Dummy(POLICE, 0, 0);
    const Ref<Projectile> stone = Shot("stone", {0, 1, 8}, 10), bullet = Shot("rubber_bullet", {0, 1, 25}, 10);
    // Being optional, this tells a stone that never exploded apart from one that landed at the
    // origin.
    std::optional<Vec3> landing;
    stone->onExplode.Add(this, [&] { landing = stone->Owner().Position(); });
    stone->SetTarget(target);
    bullet->SetTarget(target);
    Step(5);
    target->Kill();
    // The same object now stands elsewhere with full health. The stone must still come down where
    // its target fell, and neither projectile may hurt the new life.
    ASSERT_EQ(Dummy(POLICE, 3, 12), target);
    Wait(2);
    ASSERT_TRUE(landing);
    EXPECT_LT(glm::length(*landing), 0.1f);
    EXPECT_EQ(target->Health(), 1000);
    EXPECT_FALSE(stone || bullet);
}

TEST_F(Rules, AFastBulletHitsOnceHoweverLongTheFrame) {
    const Ref<Unit> target = Dummy(PROTESTER, 0, 5);
    const Ref<Projectile> bullet = Make(R"({"Bullet": {"speed": 70}})")->Get<Projectile>();
    bullet->SetTarget(target);
    bullet->damage = 10;
    // At speed 70 a frame of 0.3 seconds covers 21 units, far beyond the target at 5. The second
    // frame shows that the hit is not repeated.
    Step(2, 0.3f);
    EXPECT_EQ(target->Health(), 990);
}

TEST_F(Rules, AFireBurnsInRoundedUpTicksAndGoesOut) {
    const Ref<Unit> inside = Dummy(POLICE, 0.5f, 0), outside = Dummy(POLICE, 2, 0);
    const Ref<Projectile> bottle = Shot("molotov", {0, 1, 3}, 10);
    bottle->SetTarget(Vec3());
    Wait(0.9f);
    EXPECT_EQ(inside->Health(), 1000);
    Wait(2.5f);
    // The loss is 12 although the damage is 10, because the share of each tick is rounded up
    // before it is applied.
    EXPECT_EQ(inside->Health(), 988);
    EXPECT_EQ(outside->Health(), 1000);
    EXPECT_FALSE(bottle);
}

TEST_F(Rules, AnEnemyWithAContactTriggerSpendsItselfOnAnAlly) {
    Vary(PROTESTER, "protester", R"("children": {"Body": {"children": {
        "Fuse": {"SphereCollider": {"radius": 1, "trigger": true}, "EnnemyDeathTrigger": {}}}}})");
    const Ref<Unit> barrier = Dummy(BARRIER, 0, 0), enemy = Dummy(PROTESTER, 0, 4);
    // The enemy is sent to the barrier's position without an attack order, so the damage can only
    // come from the trigger touching it.
    enemy->MoveTo({});
    Wait(3);
    EXPECT_FALSE(enemy->IsOn());
    EXPECT_EQ(barrier->Health(), 1000 - enemy->AttackDamage());
}

}  // namespace
}  // namespace Vostrel
