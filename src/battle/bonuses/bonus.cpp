/*
 * Reads a bonus's texts and optional picture, and for a unit bonus also what it is applied to.
 */
#include "battle/bonuses/bonus.h"

#include "platform/fields.h"
#include "platform/sprite.h"

namespace Vostrel {

void Bonus::Describe(Fields& f) {
    f("sprite", sprite).Optional();
    f("title", title);
    f("description", description);
}

void UnitBonus::Describe(Fields& f) {
    Bonus::Describe(f);
    f("applicationScript", applicationScript);
}

}  // namespace Vostrel
