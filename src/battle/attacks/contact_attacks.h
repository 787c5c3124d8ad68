#pragma once

#include "battle/units/unit_ref.h"
#include "platform/physics.h"
#include "platform/template.h"

namespace Vostrel {

/// The unit blows itself up, and hurts the enemies around it: those with a collider on the layer "Ennemy" that is
/// tagged "EnnemyCollider", which their template keeps by setting the unit's `layerName`.
class BoomerAbility : public UnitRef {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void Explode();

private:
    float range = 0;
    Ref<Template> particles;  // must destroy itself
};

/// An enemy that spends itself on the first ally it touches, and falls to a thrown prop.
class EnnemyDeathTrigger : public UnitRef, public ContactListener {
    void TriggerEntered(Collider& other) override;
};

/// Marks the collider with which a melee enemy strikes.
class EnnemyAttack : public Component {
    void Describe(Fields& f) override;

    Ref<Unit> ennemyRef;
};

/// These two log their contacts, to check a template's colliders with.
class OnRiotPoliceCollision : public UnitRef, public ContactListener {
    void TriggerEntered(Collider& other) override;
};
class OnObstacleCollision : public UnitRef, public ContactListener {
    void TriggerEntered(Collider& other) override;
};

class OnFenceCollision : public UnitRef {};
class PlayerAttack : public UnitRef {};
class TankFiring : public Component {};

}  // namespace Vostrel
