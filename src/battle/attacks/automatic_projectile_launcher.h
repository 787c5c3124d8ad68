#pragma once

#include <limits>

#include "kit/namespaces.h"
#include "platform/template.h"

namespace Vostrel {

class Unit;

/// Fires volleys at several targets, beside whatever else its unit does. A bonus switches it on and sets it up.
class AutomaticProjectileLauncher : public Component {
public:
    void Describe(Fields& f) override;
    /// One projectile each for the best targets that have none coming.
    void LaunchProjectiles();

    Ref<Template> projectilePrefab;
    float lauchDeltaTime = std::numeric_limits<float>::max();
    int projectileCountPerLaunch = 1;
    float damageMod = 1;  // a factor on the unit's attack damage

private:
    void Created() override;
    void Frame() override;

    float lastLaunchTime = 0;
    Ref<Unit> owner;
};

}  // namespace Vostrel
