#pragma once

#include "battle/units/unit_ref.h"
#include "platform/physics.h"

namespace Vostrel {

/// The finish line: the level is lost when an enemy enters it.
class EnnemyFinnishScript : public UnitRef, public ContactListener {
private:
    void TriggerEntered(Collider& other) override;
};

/// The line before it, which warns once, and again only after a failure.
class FailTrigger : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

private:
    void TriggerEntered(Collider& other) override;
    void Disabled() override;
    void ResetTrigger();

    bool waitForReset = false;
    LayerMask triggerLayer;
};

/// Makes the button on its object abandon the level.
class UIRetryButton : public Component {
public:
    void Retry();

private:
    void Created() override;
};

/// Marks the object that holds a scene's light and sky.
class EnvironementUASettings : public Component {};

}  // namespace Vostrel
