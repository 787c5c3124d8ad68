/*
 * Lets the template name the unit, and otherwise takes the nearest one among the parents once the
 * object has loaded.
 */
#include "battle/units/unit_ref.h"

#include "battle/units/unit.h"
#include "platform/fields.h"

namespace Vostrel {

void UnitRef::Describe(Fields& f) { f("unitRef", unitRef).Optional(); }

void UnitRef::Loaded() {
    if (!unitRef) unitRef = Owner().GetInParents<Unit>();
}

void UnitBody::Describe(Fields& f) {
    UnitRef::Describe(f);
    f("head", head).Optional();
    f("hips", hips).Optional();
}

}  // namespace Vostrel
