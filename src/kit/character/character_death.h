#pragma once

#include "kit/character/character_ability.h"

namespace platform {
class VirtualCamera;
}

namespace TRAMELGameKit {

class CharacterModel;

/// Lets a dead character fall as a ragdoll, seen from a camera of its own.
class CharacterDeath : public CharacterAbility<CharacterBase> {
public:
    void Describe(Fields& f) override;

    void Character_NotifyDeath();
    /// The ragdoll loses its weight, and slows to a drift.
    void NotifyWaterCollision(float waterY);

protected:
    virtual void GoRagdoll();

private:
    CharacterModel& Figure() const;
    Routine SlowDown(Vec3 from, Vec3 to);

    Ref<VirtualCamera> vCamMain;
    Ref<VirtualCamera> vCamDeath;
    float yToDie = -5;
};

}  // namespace TRAMELGameKit
