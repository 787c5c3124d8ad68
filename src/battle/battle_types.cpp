/*
 * Makes the battle classes known to the type registry, so that the game's files can name them. The
 * calls are grouped by role: unit data, units, states, transitions, bonuses with their effects,
 * attacks, projectiles, and visuals. A new battle class that a file is to name has to be added to
 * one of these lists.
 */
#include "battle/battle_types.h"

#include "battle/attacks/attack_delayer.h"
#include "battle/attacks/automatic_projectile_launcher.h"
#include "battle/attacks/contact_attacks.h"
#include "battle/attacks/unit_firing.h"
#include "battle/bonuses/unit_bonuses.h"
#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_progression_profile.h"
#include "battle/projectiles/parabolic_projectile.h"
#include "battle/projectiles/straight_projectile.h"
#include "battle/states/finite_state_machine.h"
#include "battle/states/state.h"
#include "battle/states/state_transition.h"
#include "battle/units/unit_kinds.h"
#include "battle/visuals/crowd_dressing.h"
#include "battle/visuals/hit_feedback.h"

namespace Vostrel {

void RegisterBattleTypes(platform::Types& types) {
    types.Add<UnitSettings, UnitProgressionProfile, UnitTierData, UnitEnnemyData, EnemyUnitDatas, EnemyUnitSettings,
              SpecialUnitData, UnitProgressionData, UnitDataBase>();

    types.Add<Unit, PlayerUnit, MeleUnit, UnitAxeMan, UnitProtester, EnnemyObstacleUnit, UnitBarrier, UnitRiotPolice,
              UnitWireFence, UnitSoldier, RangeUnit, UnitFireFighter, UnitTank, UnitEnnemy, UnitEnnemyMele,
              UnitEnnemyRange, UnitRef, UnitBody>();

    types.Add<FiniteStateMachine, StateMachineProfile, StateAttacking, StateIdle, StateFollowTarget, StateGoToFinish,
              StateClearPath, StateIncapacitated, StateHoldPosition>();
    types.Add<StateTransition, CombinedStateTransition, StateTransitionAreaMask, StateTransitionTargetAreaMask,
              StateTransitionCanReachDestination, StateTransitionCanReachTarget, StateTransitionHasEffect,
              StateTransitionHasTarget, StateTransitionIsBeingAttacked, StateTransitionIsBlocked,
              StateTransitionTargetInAttackRange, StateTransitionTargetInSight, StateTransitionTargetlessFor,
              StateTransitionTargetType>();

    // The effects stand beside the bonuses because UnitBonusBulletEffect refers to them from its
    // `effectPerTier` list.
    types.Add<Bonus, UnitBonus, UnitBonusValueMod, UnitBonusAutomaticProjectile, UnitBonusBulletEffect,
              UnitBonusExplodeOnDeath, UnitEffectThrown, UnitEffectStuned, UnitEffectSlowed>();

    // OnFenceCollision, PlayerAttack and TankFiring add no members of their own; listing them lets
    // a template carry them by name.
    types.Add<AttackDelayer, UnitFiring, UnitMortarFiring, AutomaticProjectileLauncher, BoomerAbility,
              EnnemyDeathTrigger, EnnemyAttack, OnFenceCollision, OnRiotPoliceCollision, OnObstacleCollision,
              PlayerAttack, TankFiring>();
    // Projectile itself is not listed, although the attack code fetches its shots by that type.
    // The object in a `bulletPrefab` or `projectilePrefab` therefore has to carry a concrete kind,
    // or Get<Projectile> has nothing to find.
    types.Add<StraightProjectile, Bullet, Shuriken, Shell, ParabolicProjectile, DispersionGrenade, AOEDropingProjectile,
              ProjectileSound>();

    types.Add<DamageVisual, Shake, EnnemyBehaviour, UnitDieParticleAdd, EnnemyEmojiSpawner, ProtestPropSpawner,
              ModelRandomizer, AnimatorTimeRandomizer, DefaultSpeedModificator, RotateAction, BlankComponent>();
}

}  // namespace Vostrel
