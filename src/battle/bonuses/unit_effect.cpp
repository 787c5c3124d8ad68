/*
 * Turns each timed status into a rich-text line for the UI, a change made to a unit by Apply and
 * its reversal by Clear. The effects are const and remember nothing about the unit, so Clear
 * writes a fixed value or the opposite amount, not what was there before.
 */
#include "battle/bonuses/unit_effect.h"

#include <fmt/core.h>

#include "battle/bonuses/bonus.h"
#include "battle/units/unit.h"
#include "platform/animation.h"
#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/physics.h"

namespace Vostrel {

namespace {

std::string TimedText(std::string_view what, float duration) {
    return fmt::format("{} <color=#{}> {}s", what, BONUS_TEXT_COLOR, NumberText(duration));
}

}  // namespace

void UnitEffect::Describe(Fields& f) { f("duration", duration).AtLeast(0); }

std::string UnitEffectThrown::GetUIDescription() const { return TimedText("Knocks back for", duration); }

void UnitEffectThrown::Apply(Unit& unit) const {
    // Units without a body are skipped, here and in Clear.
    if (unit.rb) unit.rb->SetKinematic(false);
}

void UnitEffectThrown::Clear(Unit& unit) const {
    if (unit.rb) unit.rb->SetKinematic(true);
}

std::string UnitEffectStuned::GetUIDescription() const { return TimedText("Stuns for", duration); }

void UnitEffectStuned::Apply(Unit& unit) const {
    if (unit.animator) unit.animator->speed = 0;
}

void UnitEffectStuned::Clear(Unit& unit) const {
    if (unit.animator) unit.animator->speed = 1;
}

void UnitEffectSlowed::Describe(Fields& f) {
    UnitEffect::Describe(f);
    f("speedFactor", speedFactor);
}

std::string UnitEffectSlowed::GetUIDescription() const {
    return fmt::format("<color=#{}> {}% <color=#FFFFFF> 减慢移动速度", BONUS_TEXT_COLOR, NumberText(speedFactor * 100));
}

// With 0.2 this passes -20 and Clear passes 20; the amounts cancel only if each Apply is matched
// by one Clear.
void UnitEffectSlowed::Apply(Unit& unit) const { unit.ChangePace(-speedFactor * 100); }

void UnitEffectSlowed::Clear(Unit& unit) const { unit.ChangePace(speedFactor * 100); }

}  // namespace Vostrel
