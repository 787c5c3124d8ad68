#pragma once

#include "kit/namespaces.h"

namespace Vostrel {

class Unit;

/// The way from one of a unit's objects back to the unit.
class UnitRef : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Unit> unitRef;  // the nearest unit above, unless the template names another

private:
    void Loaded() override;
};

/// On the child "Body", the part of a unit that moves.
class UnitBody : public UnitRef {
public:
    void Describe(Fields& f) override;

    /// What projectiles aim at: the body itself.
    Ref<Object> Head() const { return Owner(); }

    Ref<Object> head;
    Ref<Object> hips;
};

}  // namespace Vostrel
