/*
 * Carries a unit through its lives: finding its parts, spawning, taking damage, dying and going
 * back to the factory. Spawn sets the stats, then CompleteSpawn switches the unit on and enters it
 * in a registry kept per side and kind; with a model, the scale-in tween comes between the two.
 * Damage runs from InflictDamage through the listeners to Die and Despawn, which takes back the
 * life's bonuses and effects. Listeners may end a life midway, so lifeNumber, raised by Despawn,
 * tells the code after them whether it still deals with the same life.
 */
#include "battle/units/unit.h"

#include <algorithm>
#include <stdexcept>

#include "battle/attacks/automatic_projectile_launcher.h"
#include "battle/bonuses/bonus.h"
#include "battle/catalogue/unit_factory.h"
#include "battle/data/unit_helper.h"
#include "battle/data/unit_progression_profile.h"
#include "battle/data/unit_tier_data.h"
#include "battle/states/finite_state_machine.h"
#include "battle/units/unit_ref.h"
#include "battle/visuals/cues.h"
#include "battle/visuals/hit_feedback.h"
#include "kit/core/utils.h"
#include "platform/animation.h"
#include "platform/fields.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "platform/time.h"

namespace Vostrel {

namespace {

struct Registry {
    std::map<std::pair<UnitOwner, UnitType>, std::vector<Ref<Unit>>> unitsByType;
};

std::vector<Ref<Unit>>& LiveUnits(UnitOwner owner, UnitType type) {
    // Asking for a side and kind that has no entry yet creates an empty list, so callers can add
    // or erase without checking.
    return RunState<Registry>().unitsByType[{owner, type}];
}

template <class T>
Ref<T> PartOf(Ref<Object> object) {
    return object ? object->Get<T>() : Ref<T>();
}

void Switch(Ref<Component> part, bool on) {
    if (part) part->SetOn(on);
}

void Show(Ref<Object> part, bool active) {
    if (part) part->SetActive(active);
}

}  // namespace

// Life numbers start at 0 and only rise, so -1 matches none: a handle made from a unit that is
// switched off stays empty even if that unit spawns later.
UnitLife::UnitLife(Ref<Unit> unit) : unit(unit), number(unit && unit->IsOn() ? unit->LifeNumber() : -1) {}

Ref<Unit> UnitLife::Get() const { return unit && unit->IsOn() && unit->LifeNumber() == number ? unit : Ref<Unit>(); }

void Unit::Describe(Fields& f) {
    f("settings", settings);
    f("customPivot", customPivot).Optional();
    f("rotationOffest", rotationOffest);
    f("onDeath", onDeath);
    f("onPrimaryAttack", onPrimaryAttack);
    f("onSecondaryAttack", onSecondaryAttack);
    f("onTakeDamage", onTakeDamage);
    f("onSpawn", onSpawn);
    f("layerName", layerName);
    f("healthPoint", healthPoint);
    f("attackDamage", attackDamage);
    f("inflictDamageOnAttack", inflictDamageOnAttack);
    f("damageDelay", damageDelay);
    f("beingAttackDelay", beingAttackDelay).AtLeast(0);
    f("skinType", skinType);
    f("spawnSound", spawnSound);
    f("attackSound", attackSound);
    f("destroySound", destroySound);
    f("shakeController", shakeController).Optional();
    f("meleeBuffEffect", meleeBuffEffect);
}

void Unit::Expose(Methods& m) {
    m("AttackTarget", this, &Unit::AttackTarget);
    m("CancelAttack", this, &Unit::CancelAttack);
    m("Kill", this, &Unit::Kill);
}

std::vector<Ref<Unit>> Unit::GetUnitsOfType(UnitType type, UnitOwner owner) {
    std::vector<Ref<Unit>> units;
    for (const UnitType kind : UnitHelper::UnitTypes) {
        // Copying the lists lets a caller kill units while walking the result, although Despawn
        // erases them from the registry.
        if (SharesKind(kind, type)) std::ranges::copy(LiveUnits(owner, kind), std::back_inserter(units));
    }
    return units;
}

Ref<Unit> Unit::Of(const Collider& collider) {
    const Ref<RigidBody> carrier = collider.AttachedBody();
    const Ref<UnitRef> link = carrier ? carrier->Get<UnitRef>() : Ref<UnitRef>();
    return link ? link->unitRef : Ref<Unit>();
}

std::vector<Ref<Unit>> Unit::Of(std::span<const Ref<Collider>> colliders) {
    std::vector<Ref<Unit>> units;
    units.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) {
        const Ref<Unit> unit = Of(*collider);
        // There is no check for duplicates: a unit with two colliders in the span is listed twice.
        if (unit && unit->IsOn()) units.push_back(unit);
    }
    return units;
}

std::vector<Ref<Unit>> Unit::Around(Vec3 center, float radius, LayerMask layers) {
    return Of(Physics::OverlapSphere(center, radius, layers));
}

void Unit::FindReferences() {
    fsm = Get<FiniteStateMachine>();
    automaticProjectileLauncher = Get<AutomaticProjectileLauncher>();

    bodyObject = Owner().Find("Body");
    body = PartOf<UnitBody>(bodyObject);
    if (!body) throw std::invalid_argument("a unit needs a child \"Body\" with a UnitBody");
    // Of follows this link from a collider's rigid body back to the unit.
    body->unitRef = this;
    rb = bodyObject->Get<RigidBody>();
    agent = bodyObject->Get<NavAgent>();

    mainCollider = bodyObject->Find("Collider");
    capsuleCollider = PartOf<CapsuleCollider>(mainCollider);
    obstacle = PartOf<NavObstacle>(mainCollider);

    model = bodyObject->Find("Model");
    // This must be read while the model has its full size, since ScaleIn starts by shrinking it to
    // 0. Only x is kept, and ScaleIn grows the model evenly to it.
    if (model) defaultModelScale = model->LocalScale().x;
    animator = PartOf<Animator>(model);
    clipPlayer = PartOf<ClipPlayer>(model);
    fakeShadow = bodyObject->Find("FakeContactShadow");
}

void Unit::ForceValidate() {
    FindReferences();
    if (!settings) return;
    attackRange = settings->attackRange;
    sightRange = settings->sightRange;
    turnSpeed = settings->turnSpeed;
    if (settings->overrideRadiusSetting) {
        if (agent) agent->radius = settings->radius;
        if (capsuleCollider) capsuleCollider->SetRadius(settings->radius);
    }

    const Layer side = GetUnitOwner() == UnitOwner::Ally ? Layer::Ally : Layer::Enemy;
    // Relabelling walks the whole hierarchy, so it is done only when the side differs from the
    // noted one. Work needed on each call belongs above this return.
    if (layerName == NameOf(side)) return;
    layerName = NameOf(side);
    LayerUtils::SetLayerRecursively(Owner(), side);
    LayerUtils::SetTagRecursively(Owner(), layerName);
}

void Unit::Created() {
    FindReferences();  // again, for a model that was chosen at creation
    // Both stay off until the unit is spawned: Spawn turns the agent on, and CompleteSpawn the
    // state machine.
    Switch(fsm, false);
    Switch(agent, false);
    sightColliders.resize(maxUnitsInSight);
    defaultSightRange = sightRange;
}

void Unit::Frame() {
    if (animator) FeedAnimator();
    if (effectFlag != 0) UpdateEffects();
}

void Unit::Disabled() { DropListeners(); }

void Unit::Destroyed() {
    SetCurrentTarget(nullptr);
    // Covers a unit that is destroyed without a despawn; after a despawn there is nothing left to
    // erase.
    std::erase(LiveUnits(GetUnitOwner(), GetUnitType()), Ref<Unit>(this));
}

void Unit::DropListeners() {
    onDeath.Clear();
    onPrimaryAttack.Clear();
    onTakeDamage.Clear();
    onSpawn.Clear();
}

Ref<UnitProgressionProfile> Unit::ProgressionProfile() const { return unitTierData->progressionProfile; }

Ref<State> Unit::CurrentState() const { return fsm ? fsm->CurrentState() : Ref<State>(); }

bool Unit::AnimatorHasParameter(std::string_view paramName) const {
    return animator && animator->HasParameter(paramName);
}

void Unit::ResetBonuses() {
    attackSpeedMod = damageMod = rangeMod = damageReduction = moveSpeedMod = 0;
    healthMod = 0;
}

void Unit::GrantForThisLife(Ref<UnitBonus> bonus) {
    const double oldHealthMod = healthMod, oldDamageMod = damageMod;
    grantedBonuses.emplace_back(bonus)->ApplyBonus(this);
    // Health and damage already contain their old modifiers, so they are scaled by the ratio of
    // new to old. With damageMod going from 20 to 50, a damage of 120 becomes 120 * 150 / 120 =
    // 150. Speed is instead rebuilt from defaultSpeed, because SetSpeed applies the whole modifier
    // itself.
    healthPoint *= (100 + healthMod) / (100 + oldHealthMod);
    attackDamage *= (100.0 + damageMod) / (100 + oldDamageMod);
    SetSpeed(defaultSpeed);
}

void Unit::Spawn() {
    // The order matters: modifiers are zeroed, then raised by the bonuses, and only then read by
    // SetSpeed and ComputeStats. A bonus applied after those would miss speed, health and damage.
    ResetBonuses();
    for (const Ref<UnitBonus>& bonus : bonuses) {
        if (bonus->applicationScript == BonusApplicationScript::Unit) bonus->ApplyBonus(this);
    }
    if (agent) {
        defaultSpeed = settings->moveSpeed;
        SetSpeed(defaultSpeed);
        agent->stoppingDistance = 0;
        agent->updatesPosition = true;
        agent->SetOn(true);
    }
    Cues::Sound(spawnSound);
    ComputeStats();
    spawnPos = Position();
    lastAttackTime = 0;
    reacheable = true;
    targetedByProjectile = false;
    DetacheParticle();
    model ? ScaleIn() : CompleteSpawn();
}

void Unit::ComputeStats() {
    const UnitProgressionProfile& profile = *ProgressionProfile();
    dps = profile.GetDPS(level);
    power = profile.GetUnitPower(level);
    attackSpeed = profile.GetAttackSpeed();
    SetAttackDamage(profile.GetAttackDamage(level));
    // FullHealth already includes healthMod, so SetHealth would apply it twice: 200 with a
    // modifier of 50 gives 300 here, but would give 450 there.
    healthPoint = FullHealth();
}

double Unit::FullHealth() const { return Modified(ProgressionProfile()->GetLevelHealth(level), healthMod); }

void Unit::ScaleIn() {
    Cues::Show(settings->spawnParticles, Position() + UP * 0.5f, {}, 3);
    if (clipPlayer) clipPlayer->Play(0);
    // A tween left running from an earlier scale-in would fight over the model's scale and
    // complete the spawn a second time.
    spawnTween.Kill();
    model->SetLocalScale(0);
    spawnTween = Tweens::Scale(model, defaultModelScale, settings->spawnAnimDuration)
                     .SetEase(settings->spawnAnimEase)
                     .Unscaled()
                     .OnComplete([self = Ref<Unit>(this)] { self->CompleteSpawn(); });
}

void Unit::CompleteSpawn() {
    SetOn(true);
    lastSightScanTime = 0;
    Switch(fsm, true);
    Show(mainCollider, true);
    targetedByRange = false;
    currentTarget = nullptr;
    onSpawn();
    // Going on would enter a unit that is off in the registry, after Despawn has already tried to
    // erase it.
    if (!IsOn()) return;  // a listener has despawned it

    if (Is(UnitType::Barrier)) freezeRotation = true;
    if (Is(UnitType::Range)) {
        inflictDamageOnAttack = false;
        prioritiseTargetByType = true;
    }
    LiveUnits(GetUnitOwner(), GetUnitType()).emplace_back(this);
}

void Unit::SoftSpawn() {
    // Undoes Celebrate: a pose still waiting for its delay is cancelled, the agent may move again
    // and the state machine runs. Stats and bonuses are left alone.
    celebration.Stop();
    Switch(animator, false);
    Switch(animator, true);
    if (clipPlayer) clipPlayer->Play(0);
    if (agent) agent->stopped = false;
    Switch(fsm, true);
    bodyObject->SetPosition(spawnPos);
}

void Unit::TakeOver(const Unit& old) {
    spawnPos = old.spawnPos;
    const double full = old.FullHealth();
    // Scales by the new health over the old full health: a unit spawned with 300, replacing one
    // that has 50 of 200, gets 50 * 300 / 200 = 75. The minimum keeps an old unit with more than
    // its full health from lifting the new one above its own.
    if (full > 0) healthPoint = std::min(healthPoint, old.healthPoint * (healthPoint / full));
}

void Unit::SpawnUI() {
    bodyObject->SetLocalPosition({});
    bodyObject->SetLocalRotation({});
}

void Unit::InflictDamage(double damage, double blow) {
    // Also keeps a unit from dying twice when several hits land on it together.
    if (healthPoint <= 0 || !Owner().IsActiveInScene()) return;
    double taken = damageReduction >= 100 ? 0 : damage - damage * damageReduction / 100;
    // A wall that its attackers cannot wear down would hold them for ever, and the level would never end.
    if (settings->maxBlows > 0 && damage > 0) {
        const double full = FullHealth();
        const int hopeless = std::max(settings->maxBlows, settings->hopelessBlows);
        // With full health 1000, maxBlows 10 and hopelessBlows 50, a whole blow that takes 5 is
        // hopeless, as 5 * 50 is below 1000, and takes 1000 / 10 = 100 instead. One that takes 20
        // reaches 1000 and is left as it is. The test uses the damage after reduction, so a wall
        // with full reduction wears down too.
        if (taken * hopeless < full * blow) taken = std::max(taken, full / settings->maxBlows);
    }
    healthPoint -= taken;
    lastTakingDamageTime = Time::Now();

    const int life = lifeNumber;
    onTakeDamage(ToInt(taken));
    // Health is read again after the listeners, which may have changed it; the life check keeps
    // Die from striking a unit that they have despawned.
    if (healthPoint <= 0 && life == lifeNumber) Die();
}

void Unit::Die() {
    const int life = lifeNumber;
    // Listeners are told first, while the unit still has its position, target and bonuses; Despawn
    // clears them away.
    onDeath(this);
    if (AnimatorHasParameter("Death")) animator->SetBool("Death", true);
    if (settings->disapearParticles) Cues::Pooled("DisapearParticle", Position(), {}, 1);
    Cues::Sound(destroySound);
    if (life == lifeNumber) Despawn(true);  // unless a listener has stopped the level
}

void Unit::Despawn(bool giveBackToFactory) {
    // Raised before anything else, so that UnitLife handles are already empty while the rest is
    // torn down.
    ++lifeNumber;
    spawnTween.Kill();
    rotateTween.Kill();
    Tweens::KillAll(bodyObject);
    ClearAllEffects();
    // The list is emptied before the bonuses are removed, so none of them can be taken back twice.
    for (const Ref<UnitBonus>& bonus : std::exchange(grantedBonuses, {})) bonus->RemoveBonus(this);
    for (const Ref<UnitBonus>& bonus : bonuses) {
        if (bonus->applicationScript == BonusApplicationScript::Unit) bonus->RemoveBonus(this);
    }
    bulletBonusEffect.clear();  // with those of bonuses that were granted in play
    Switch(automaticProjectileLauncher, false);
    SetCurrentTarget(nullptr);
    inSight.clear();
    DetacheParticle();

    Show(mainCollider, false);
    if (agent) Tweens::KillAll(agent);
    Switch(agent, false);
    Switch(fsm, false);
    if (shakeController) shakeController->Stop();

    std::erase(LiveUnits(GetUnitOwner(), GetUnitType()), Ref<Unit>(this));
    SetOn(false);
    DropListeners();  // one that is still scaling in is off already
    Owner().SetActive(false);
    // Comes last, because the factory may hand the unit out again and it must be fully reset by
    // then.
    if (giveBackToFactory) UnitFactory::Add(unitName, Owner());
}

void Unit::Celebrate() {
    Switch(fsm, false);
    // The random delay and the random start within the animation keep a group of winners from
    // moving in step.
    if (IsOn()) celebration = After(Random().Range(0.0f, 0.5f), [this] { StrikeVictoryPose(); });
}

void Unit::StrikeVictoryPose() {
    StopMoving();
    FadeToClip("Victory", 0.2f);
    if (!animator) return;
    animator->SetInteger("Random", Random().Range(0, 3));
    animator->Advance(Random().Fraction());
    animator->SetTrigger("Celebrate");
}

}  // namespace Vostrel
