/*
 * Fires a volley whenever the set interval has passed and the owning unit is on. Frame does the
 * timing and LaunchProjectiles picks the targets. Until something lowers the interval from its
 * huge default, no volley comes.
 */
#include "battle/attacks/automatic_projectile_launcher.h"

#include "battle/projectiles/projectile.h"
#include "platform/fields.h"
#include "platform/time.h"

namespace Vostrel {

void AutomaticProjectileLauncher::Describe(Fields& f) {
    f("projectilePrefab", projectilePrefab).Optional();
    f("lauchDeltaTime", lauchDeltaTime).AtLeast(0);
    f("projectileCountPerLaunch", projectileCountPerLaunch).AtLeast(0);
    f("damageMod", damageMod);
}

void AutomaticProjectileLauncher::Created() { owner = Get<Unit>(); }

void AutomaticProjectileLauncher::Frame() {
    if (owner && owner->IsOn() && Time::Now() > lastLaunchTime + lauchDeltaTime) LaunchProjectiles();
}

void AutomaticProjectileLauncher::LaunchProjectiles() {
    // Set before the targets are looked up, so a volley that finds none still costs a full
    // interval.
    lastLaunchTime = Time::Now();
    const auto isFree = [](const Unit& candidate) { return !candidate.targetedByProjectile; };
    int left = projectileCountPerLaunch;
    for (const Ref<Unit>& target : owner->GetTargets(UnitType::All, isFree)) {
        // With a count of 2, `left` is 2, then 1, and the third target ends the loop; a count of 0
        // fires nothing.
        if (left-- <= 0) break;
        const Ref<Projectile> shot = Instantiate(projectilePrefab, owner->Position() + UP, {})->Get<Projectile>();
        shot->SetTarget(target);
        shot->damage = owner->AttackDamage() * damageMod;
    }
}

}  // namespace Vostrel
