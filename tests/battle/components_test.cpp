/*
 * Builds units from JSON templates inside the tests and checks how their components work together:
 * firing, exploding, animation, sight and reuse from the pool. `Custom` writes the template, makes
 * a tier that points to it, creates its pool and returns the unit once it is live. Most tests then
 * call `AttackUnit` by hand on dummies with 1000 health, so that damage can be read off as a
 * difference. The last test plays a real level instead, to see what its end does to projectiles.
 */
#include "battle/arena.h"
#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_tier_data.h"
#include "battle/projectiles/projectile.h"
#include "battle/visuals/crowd_dressing.h"
#include "level/flow/level_manager.h"
#include "platform/animation.h"
#include "playtest/tour/tour.h"

namespace Vostrel {
namespace {

/// Units put together from the components that a designer can choose from.
class CustomUnits : public Arena {
public:
    /// `json` is the unit's template. It fights with a policeman's stats.
    Ref<Unit> Custom(std::string_view name, std::string_view json, float x, float z) {
        // The file has to exist before the tier's path leads to it, and the pool before `Put`
        // spawns by name.
        AddFile(fmt::format("templates/{}.json", name), json);
        const auto tier = MakeAsset<UnitTierData>(fmt::format(
            R"({{"type": "UnitTierData", "unitName": "{0}", "prefabResourcesPath": "templates/{0}"}})", name));
        tier->progressionProfile = UnitDataBase::Instance()->GetDefaultProgressionProfile(UnitType::Melee);
        UnitFactory::CreatePool(tier, 0);
        return Live(Put(name, x, z));
    }
};

TEST_F(CustomUnits, ATankFiresShellsFromEachMuzzleInTurnAndCannotBeHit) {
    AddFile("templates/shell.json",
            R"({"Shell": {"speed": 20, "completionRadius": 0.3, "explosionRadius": 1, "ennemyMask": ["Enemy"]}})");
    // The shell's explosion radius is 1, so the neighbour at 0.8 m is caught in each blast and the
    // one at 3 m is not.
    const Ref<Unit> target = Dummy(PROTESTER, 0, 5), beside = Dummy(PROTESTER, 0.8f, 5), apart = Dummy(PROTESTER, 3, 5);
    const Ref<Unit> tank = Custom("tank", R"({"extends": "templates/units/base/unit",
        "UnitTank": {"on": false, "settings": "data/units/settings#truck", "onPrimaryAttack": [".:UnitFiring.OnFire"]},
        "UnitFiring": {"bulletPrefab": "templates/shell", "delayed": true, "delay": 0.3,
                       "multiMuzzleMode": true, "muzzles": ["Body/0", "Body/1", "Body/2"]},
        "children": {"Body": {"children": {"0": {}, "1": {}, "2": {}}}}})",
                                  0, 0);
    // By now the unit has finished scaling in, and its collider must be off all the same.
    Wait(0.6f);
    EXPECT_EQ(tank->Owner().LocalScale(), Vec3(1));
    EXPECT_FALSE(tank->mainCollider->IsActive());
    // The turn begins at the last muzzle and wraps round, so a fourth shot is needed to see "2"
    // come up again.
    for (const char* muzzle : {"2", "0", "1", "2"}) {
        tank->AttackUnit(target);
        // The shell hangs under its muzzle during the 0.3 s delay, which is why it can be counted
        // right after the attack.
        EXPECT_EQ(tank->Body()->Find(muzzle)->ChildCount(), 1) << muzzle;
        // Long enough for the delay and for 5 m at a speed of 20, about 0.55 s together, so each
        // shell lands before the next attack.
        Wait(1);
    }
    EXPECT_EQ(target->Health(), 1000 - 4 * tank->AttackDamage());
    EXPECT_EQ(beside->Health(), target->Health());
    EXPECT_EQ(apart->Health(), 1000);
}

TEST_F(CustomUnits, ASoldierPopsUpWhereItWasPutAndFiresHalfWayThroughAnAttack) {
    const Ref<Unit> target = Dummy(PROTESTER, 2, 6);
    const Ref<Unit> soldier = Custom("soldier", R"({"extends": "templates/units/base/walker",
        "UnitSoldier": {"on": false, "settings": "data/units/settings#swat", "onPrimaryAttack": [".:UnitFiring.OnFire"]},
        "UnitFiring": {"bulletPrefab": "templates/projectiles/rubber_bullet", "muzzle": "Body/Muzzle", "delayed": true},
        "children": {"Body": {"children": {"Muzzle": {}}}}})",
                                     2, 3);
    Wait(0.3f);
    // A walker might have set off by now; this one has to stay where it appeared.
    EXPECT_LT(glm::distance(soldier->Position(), Vec3(2, 0, 3)), 0.2f);
    soldier->AttackUnit(target);
    // Stops 0.05 s short of half the attack period, when the bullet must still be on the muzzle.
    // The wait after it covers the release and the flight.
    Wait(soldier->AttackDeltaTime() / 2 - 0.05f);
    EXPECT_EQ(soldier->Body()->Find("Muzzle")->ChildCount(), 1);
    Wait(0.4f);
    EXPECT_EQ(target->Health(), 1000 - soldier->AttackDamage());
}

TEST_F(CustomUnits, AMortarLobsOnceForEachAttackButNotAtATargetsNextLife) {
    const Ref<Unit> target = Dummy(PROTESTER, 0, 4);
    const Ref<Unit> mortar = Custom("mortar", R"({"extends": "templates/units/base/unit",
        "RangeUnit": {"on": false, "settings": "data/units/settings#truck", "onPrimaryAttack": [".:UnitMortarFiring.OnFire"]},
        "UnitMortarFiring": {"bulletPrefab": "templates/projectiles/stone", "muzzle": "Body", "delay": 0.5}})",
                                    0, 0);
    mortar->AttackUnit(target);
    // The second attack falls within the first one's 0.5 s delay. Neither may swallow the other,
    // so two hits are expected.
    mortar->AttackUnit(target);
    Wait(2);
    EXPECT_EQ(target->Health(), 1000 - 2 * mortar->AttackDamage());

    mortar->AttackUnit(target);
    target->Kill();
    // The pool must hand out the same object again, or the check below would prove nothing: the
    // pending stone was meant for its former life.
    ASSERT_EQ(Dummy(PROTESTER, 0, 4), target);
    Wait(2);
    EXPECT_EQ(target->Health(), 1000);
}

TEST_F(CustomUnits, ABoomerTakesTheMarkedEnemiesWithIt) {
    const Ref<Unit> marked = Custom("marked", R"({"extends": "templates/units/base/unit",
        "UnitEnnemy": {"on": false, "settings": "data/units/settings#protester", "layerName": "Enemy"},
        "children": {"Body": {"children": {"Collider": {"layer": "Ennemy", "tag": "EnnemyCollider"}}}}})",
                                    0, 1);
    // With `inflictDamageOnAttack` off, the blow itself does no harm, and the damage checked below
    // can come from the explosion alone. The enemy stands 1 m away, within the range of 2.
    const Ref<Unit> boomer = Custom("boomer", R"({"extends": "templates/units/base/unit",
        "MeleUnit": {"on": false, "settings": "data/units/settings#police", "inflictDamageOnAttack": false,
                     "onPrimaryAttack": [".:BoomerAbility.Explode"]},
        "BoomerAbility": {"range": 2}})",
                                    0, 0);
    marked->healthPoint = 1000;
    boomer->AttackUnit(marked);
    // There is no wait before this, so the explosion has to happen within the attack call.
    EXPECT_EQ(marked->Health(), 1000 - boomer->AttackDamage());
    // The boomer was the only ally, so it has to be gone as well.
    EXPECT_EQ(Count(UnitOwner::Ally), 0);
}

TEST_F(CustomUnits, AModelChosenAtCreationIsAnimatedByItsUnit) {
    // Attacking and Victory can be entered from any state, while Moving is entered from Idle once
    // the speed is above 0.5.
    AddFile("data/graph.json", R"({"type": "AnimationGraph",
        "parameters": {"Speed": "Float", "Random": "Integer", "Attacking": "Trigger", "Celebrate": "Trigger", "Death": "Bool"},
        "states": {"Idle": {}, "Moving": {}, "Attacking": {}, "Victory": {}},
        "transitions": [{"from": "Idle", "to": "Moving", "when": ["Speed > 0.5"]},
                        {"to": "Attacking", "when": ["Attacking"]}, {"to": "Victory", "when": ["Celebrate"]}]})");
    AddFile("templates/figure.json",
            R"({"ModelRenderer": {"model": "models/people/person"}, "Animator": {"graph": "data/graph"}})");
    const Ref<Unit> target = Dummy(BARRIER, 3, 0);
    const Ref<Unit> unit = Custom("animated", R"({"extends": "templates/units/base/walker",
        "ModelRandomizer": {"modelPrefabs": ["templates/figure"]},
        "UnitEnnemy": {"on": false, "settings": "data/units/settings#protester"},
        "DefaultSpeedModificator": {"unit": ".", "targetSpeedModificator": 2, "targetMaxSpeedModificator": 3},
        "children": {"Body": {"children": {"Model": null}}}})",
                                  0, 10);
    const Ref<Animator> animator = unit->animator;
    const auto reaches = [&](std::string_view state) {
        return WaitUntil([&] { return animator->CurrentState() == state; }, 1);
    };
    // The modificator's mere presence must not change the speed.
    EXPECT_EQ(unit->Speed(), unit->settings->moveSpeed);
    unit->MoveToFinishLine();
    EXPECT_TRUE(reaches("Moving"));
    unit->AttackUnit(target);
    EXPECT_TRUE(reaches("Attacking"));
    unit->Celebrate();
    EXPECT_TRUE(reaches("Victory"));
    unit->SoftSpawn();
    // Gives the animator a step to leave the state of the life before.
    Step();
    EXPECT_NE(animator->CurrentState(), "Victory");

    // The stun lasts 9 s, far longer than the rest of the test, so it cannot have run out by
    // itself when the next life is checked.
    unit->ApplyEffect(MakeAsset<UnitEffect>(R"({"type": "UnitEffectStuned", "duration": 9})"));
    EXPECT_EQ(animator->speed, 0);
    unit->Kill();
    // Killed while stunned, the unit comes back from the pool as the same object, and neither the
    // stopped animator nor the death flag may come with it.
    ASSERT_EQ(Live(Put("animated", 0, 10)), unit);
    EXPECT_EQ(animator->speed, 1);
    EXPECT_FALSE(animator->GetBool("Death"));
}

TEST_F(CustomUnits, ASpinIsAddedToTheRotationThatAnObjectHas) {
    const Ref<Object> wheel = Make(R"({"rotation": [0, 0, 30], "RotateAction": {"rotation": 420}})");
    wheel->Get<RotateAction>()->Rotate();
    Wait(0.3f);
    // 30 + 420 = 450, which is 90 after a full turn. A spin that replaced the rotation would end
    // at 60.
    EXPECT_NEAR(EulerAngles(wheel->Rotation()).z, 90, 0.01f);
}

TEST_F(CustomUnits, WhoeverWasSeenIsNoTargetInItsNextLife) {
    const Ref<Unit> police = Dummy(POLICE, 0, 0), seen = Dummy(PROTESTER, 0, 2);
    police->SightScan();
    ASSERT_EQ(police->GetTarget(UnitType::All), seen);
    seen->Kill();
    // The same object returns 25 m away. A list of seen targets that went by the object alone
    // would still hold it.
    ASSERT_EQ(Dummy(PROTESTER, 0, 25), seen);
    EXPECT_TRUE(police->GetTargets(UnitType::All).empty());
}

using LevelStop = TestWorld;

TEST_F(LevelStop, RemovesEveryProjectile) {
    playtest::Tour tour(*this, {});
    tour.StartAt(7);
    tour.Press("Play");
    ASSERT_TRUE(WaitUntil([] { return Arena::Count(UnitOwner::Enemy) > 0; }, 20));
    const Ref<Unit> enemy = Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy).front();
    std::vector<Ref<Object>> shots;
    for (const char* kind : {"water", "stone", "molotov"}) {
        // At a height of 200 the shots are too far from their target to hit it within the few
        // steps below.
        shots.push_back(
            Instantiate(Assets::Load<Template>(fmt::format("templates/projectiles/{}", kind)), UP * 200.0f, {}));
        shots.back()->Get<Projectile>()->SetTarget(enemy);
    }
    Step(3);
    // They must still be there now, so that their end can be put down to the level's.
    for (const Ref<Object>& shot : shots) EXPECT_TRUE(shot);
    // Ends the level through its flag alone, with neither a win nor a defeat.
    LevelManager::Instance()->IsLevelStarted = false;
    Step(3);
    for (const Ref<Object>& shot : shots) EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace Vostrel
