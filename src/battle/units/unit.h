#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "battle/attacks/buff_type.h"
#include "battle/bonuses/unit_effect.h"
#include "battle/data/unit_settings.h"
#include "meta/skins/skin_type.h"
#include "platform/tween.h"

namespace platform {
class Animator;
class CapsuleCollider;
class ClipPlayer;
class Collider;
class NavAgent;
class NavObstacle;
class RigidBody;
}  // namespace platform

namespace Vostrel {

class AutomaticProjectileLauncher;
class FiniteStateMachine;
class Shake;
class State;
class Unit;
class UnitBody;
class UnitBonus;
class UnitTierData;

/// A unit in one of its lives. Units are reused, so what aims at one for a while must not hit its next life.
class UnitLife {
public:
    UnitLife() = default;
    explicit UnitLife(Ref<Unit> unit);
    /// Empty once that life is over.
    Ref<Unit> Get() const;

private:
    Ref<Unit> unit;
    int number = -1;
};

/// Whatever fights: a drawn ally, an enemy, a called-in soldier. `UnitFactory` spawns it; it is live, which is to say
/// switched on, in the registry and able to be hit, from the end of its scale-in until it despawns.
///
/// Its template has a child "Body" (`UnitBody`, rigid body, and an agent if it walks), and under that "Collider",
/// "Model" and perhaps "FakeContactShadow". Only the body moves.
class Unit : public Component {
public:
    using TargetPredicate = std::function<bool(const Unit&)>;

    static constexpr float maxSightScanDelay = 1;  // seconds for which a scan is reused
    static constexpr int maxUnitsInSight = 8;

    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// The live units of a side whose kind is in the mask: melee, then ranged, then barriers.
    static std::vector<Ref<Unit>> GetUnitsOfType(UnitType type, UnitOwner owner);
    /// The unit whose body carries the collider, if any.
    static Ref<Unit> Of(const Collider& collider);
    /// The live unit of each collider that has one.
    static std::vector<Ref<Unit>> Of(std::span<const Ref<Collider>> colliders);
    static std::vector<Ref<Unit>> Around(Vec3 center, float radius, LayerMask layers);

    // Life and death (unit.cpp)

    /// For a unit that is placed, active and has its `level`.
    void Spawn();
    /// Sends a survivor back to where it was spawned, ready to fight, with the health it has.
    void SoftSpawn();
    /// For a unit just spawned in place of `old`, which has not despawned yet: it takes over the post that `old` goes
    /// back to, and the share of its full health that `old` has left.
    void TakeOver(const Unit& old);
    void SpawnUI();
    /// `blow` is the share of one blow that this hit is, for telling whether a wall is hopeless: a bottle's burns are
    /// one blow between them.
    void InflictDamage(double damage, double blow = 1);
    /// Damage reduction applies here too, so an armoured unit survives it.
    void Kill() { InflictDamage(healthPoint); }
    void Despawn(bool giveBackToFactory);
    void Celebrate();
    void ResetBonuses();
    /// For a unit that has spawned: its health, damage and speed change at once.
    void GrantForThisLife(Ref<UnitBonus> bonus);
    /// Finds the template's parts, and gives them the ranges, radius, layer and tag of the settings.
    void ForceValidate();
    void DelayedAction(float delay, Action action) { After(delay, std::move(action)); }
    /// Changes whenever the unit despawns; see `UnitLife`.
    int LifeNumber() const { return lifeNumber; }

    /// Listeners added in play last for one life, except those of `onSecondaryAttack`.
    BindableEvent<Ref<Unit>> onDeath;
    BindableEvent<Ref<Unit>> onPrimaryAttack;
    BindableEvent<Ref<Unit>> onSecondaryAttack;
    BindableEvent<int> onTakeDamage;
    BindableEvent<> onSpawn;
    template <class... Listener>
    void AddDeathCallback(Listener... listener) {
        onDeath.Add(listener...);
    }

    // Stats. Attack speed and ranges follow their modifiers at once; the others take theirs when they are set.

    float AttackSpeed() const { return Modified(attackSpeed, attackSpeedMod); }
    float AttackDeltaTime() const { return 1 / AttackSpeed(); }
    float AttackRange() const { return Modified(attackRange, rangeMod); }
    float SightRange() const { return Modified(sightRange, rangeMod); }
    double AttackDamage() const { return attackDamage; }
    double Health() const { return healthPoint; }
    /// What its level and bonuses give it, which is what a drawn unit spawns with.
    double FullHealth() const;
    float Speed() const;
    void SetAttackDamage(double value) { attackDamage = Modified<double>(value, damageMod); }
    void SetHealth(double value) { healthPoint = Modified(value, healthMod); }
    /// Nothing without an agent.
    void SetSpeed(float value);

    UnitType GetUnitType() const { return settings->unitType; }
    UnitOwner GetUnitOwner() const { return settings->unitOwner; }
    bool Is(UnitType kinds) const { return SharesKind(GetUnitType(), kinds); }
    LayerMask OppositeSideLayerMask() const { return settings->oppositeSideLayerMask; }
    Ref<UnitProgressionProfile> ProgressionProfile() const;
    Ref<State> CurrentState() const;

    Ref<Object> Body() const { return bodyObject; }
    Vec3 Position() const { return bodyObject->Position(); }
    Quat Rotation() const { return bodyObject->Rotation(); }
    /// What turns toward a target.
    virtual Ref<Object> Pivot() const { return customPivot ? customPivot : bodyObject; }
    bool AnimatorHasParameter(std::string_view paramName) const;

    // Seeing and choosing (unit_targeting.cpp)

    void SightScan();
    /// Those in sight that qualify, best first. Ranged units skip what an allied ranged unit is aiming at.
    const std::vector<Ref<Unit>>& GetTargets(UnitType targetedUnitTypes, const TargetPredicate& targetPredicate = {});
    /// The best, which also becomes the current target. Finding none leaves that as it is.
    Ref<Unit> GetTarget(UnitType targetedUnitTypes, const TargetPredicate& targetPredicate = {});
    /// The same, but finding none clears it.
    void SearchTarget(UnitType unitType, const TargetPredicate& targetPredicate = {});
    Ref<Unit> TryFindTarget();
    Ref<Unit> CurrentTarget() const { return currentTarget; }
    void SetCurrentTarget(Ref<Unit> target);
    bool HasTarget() const { return currentTarget && currentTarget->IsOn(); }
    bool InSight(Ref<Unit> unit) const { return IsWithin(unit, SightRange()); }
    bool InRange(Ref<Unit> unit) const { return IsWithin(unit, AttackRange()); }
    bool TargetInSight() const { return InSight(currentTarget); }
    bool TargetInRange() const { return InRange(currentTarget); }
    bool TargetlessFor(float time) const;
    bool IsBeingAttacked() const;
    float CongestionTime() const;
    /// Nobody targets a unit that is not.
    bool Reacheable() const { return reacheable; }
    void SetReacheable(bool value);

    // Moving (unit_movement.cpp)

    bool AgentIsActiveAndEnabled() const;
    bool CanReachDestination(bool samplePosition) const;
    bool CanReachTarget() const;
    void MoveTo(Vec3 point);
    /// Stops a metre short of a barrier.
    void MoveToTarget();
    void MoveToFinishLine() { MoveTo(finishLinePos); }
    void StopMoving();
    void RotateToward(Ref<Unit> target);
    void RotateTowardTarget() { RotateToward(currentTarget); }
    /// Switches between the walking and the standing clip.
    void AnimateMoving();
    /// Nothing without a clip player.
    void FadeToClip(std::string_view clip, float seconds);
    bool isRigidbodyKinematic() const;
    void DeactivateKinematic(float duration);
    /// An instant change of velocity.
    void AddForce(Vec3 force);
    bool Grounded() const;

    // Striking (unit_attack.cpp)

    void AttackUnit(Ref<Unit> target);
    void AttackTarget() { AttackUnit(currentTarget); }
    void CancelAttack();
    AttackMode GetAttackMode() const { return attackMode; }
    void SetAttackMode(AttackMode mode);
    /// Shows flames or sparks on this unit, in place of any it has.
    void ShowBuff(BuffType buff);
    void AttachParticle(Ref<Object> particles);
    void DetacheParticle();

    // Status effects (unit_status.cpp)

    /// An effect of a kind that is already active only restarts that one's time.
    void ApplyEffect(Ref<UnitEffect> unitEffect);
    /// Forgets the effect without undoing it.
    void ClearEffect(UnitEffectType unitEffectType);
    void ClearAllEffects();
    /// Whether every kind in the mask is active.
    bool HasEffects(UnitEffectType unitEffectType) const;
    /// Changes `moveSpeedMod`, and the pace with it.
    void ChangePace(float percent);

    // From the template.
    Ref<UnitSettings> settings;
    Ref<Object> customPivot;
    float rotationOffest = 0;           // degrees added to the yaw of a turn
    bool inflictDamageOnAttack = true;  // false when a projectile or a delayed hit deals the damage
    BuffType meleeBuffEffect = BuffType::None;
    std::string spawnSound, attackSound, destroySound;
    Ref<Shake> shakeController;

    // Its parts, each empty when the template has none.
    Ref<FiniteStateMachine> fsm;
    Ref<AutomaticProjectileLauncher> automaticProjectileLauncher;
    Ref<UnitBody> body;
    Ref<RigidBody> rb;
    Ref<NavAgent> agent;
    Ref<Object> mainCollider;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<NavObstacle> obstacle;
    Ref<Object> model;
    Ref<Animator> animator;
    Ref<ClipPlayer> clipPlayer;
    Ref<Object> fakeShadow;

    // From the pool and the spawner.
    std::string unitName;
    Ref<UnitTierData> unitTierData;
    std::vector<Ref<UnitBonus>> bonuses;
    SkinType skinType = SkinType::Default;
    int level = 1;
    int loot = 0;
    Vec3 finishLinePos;

    // Before their modifiers, apart from health and damage.
    double healthPoint = 0, attackDamage = 0, dps = 0, power = 0;
    float attackSpeed = 0, attackRange = 0, sightRange = 0, turnSpeed = 0;
    float defaultSightRange = 0, defaultSpeed = 0, defaultModelScale = 1, damageDelay = 0;

    // Percentages, zeroed at each spawn and raised by bonuses.
    float attackSpeedMod = 0, damageMod = 0, rangeMod = 0, damageReduction = 0, moveSpeedMod = 0;
    double healthMod = 0;
    std::vector<Ref<UnitEffect>> bulletBonusEffect;  // what its projectiles carry

    float lastAttackTime = 0;
    bool targetedByRange = false;
    bool targetedByProjectile = false;

protected:
    void Loaded() override { ForceValidate(); }
    void Created() override;
    void Frame() override;
    void Disabled() override;
    void Destroyed() override;

private:
    template <class Number>
    static Number Modified(Number value, Number percent) {
        return value + value * percent / 100;
    }

    void FindReferences();
    void ComputeStats();
    void ScaleIn();
    void CompleteSpawn();
    void Die();
    void StrikeVictoryPose();
    void DropListeners();
    bool IsWithin(Ref<Unit> unit, float range) const;
    float TargetRank(const Unit& target) const;
    float RelativeSpeed() const;
    void FeedAnimator();
    void UpdateEffects();

    Ref<Object> bodyObject;
    std::string layerName;  // a template that names its side here keeps the layers and tags that it has
    int lifeNumber = 0;
    std::vector<Ref<UnitBonus>> grantedBonuses;
    Vec3 spawnPos;
    Tween spawnTween, rotateTween;
    RoutineHandle celebration;

    Ref<Unit> currentTarget;
    std::vector<UnitLife> inSight;
    std::vector<Ref<Unit>> targetable;
    std::vector<Ref<Collider>> sightColliders;
    bool prioritiseTargetByType = false;
    bool reacheable = true;
    float lastSightScanTime = 0, lastTargetTime = 0, lastUnreacheableTime = 0, lastTakingDamageTime = 0;
    float beingAttackDelay = 0.2f;

    Vec3 destination;
    bool freezeRotation = false;
    float nmSpeed = 0;  // the smoothed part of full speed
    float lastRigidbodyKinematicDeactivationTime = 0, rigidbodyNonKinematicDurationTime = 0;

    AttackMode attackMode = AttackMode::Primary;
    Ref<Object> attachedEffectParticles;
    std::map<UnitEffectType, UnitEffectData> unitEffectDataTable;
    int effectFlag = 0;
};

/// Added to squared distances when a ranged unit ranks its targets: throwers first, barriers last.
namespace UnitTypePriorityWeight {
/// Throws for anything but a single kind.
int GetWeight(UnitType type);
}  // namespace UnitTypePriorityWeight

}  // namespace Vostrel
