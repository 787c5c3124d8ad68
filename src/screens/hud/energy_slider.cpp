/*
 * Drives the energy bar and its bonus bar, and raises an event when the energy no longer pays for
 * the cheapest fighter. The setters write to two UISmoothInt values, and Frame copies these to the
 * sliders, so a slider never needs to be set directly. SetMaxEnergy has to come first, because the
 * split between the bars depends on it. The feedback methods only touch scale, colours and glow.
 */
#include "screens/hud/energy_slider.h"

#include <fmt/core.h>

#include <algorithm>

#include "level/pacing/speed_up_end_game.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/framework/ui_smooth_int.h"

namespace Vostrel {
namespace {

constexpr int LOW_ENERGY = 30;
constexpr float PUNCH = 0.07f;
constexpr float FEEDBACK_SECONDS = 0.25f;
constexpr float GLOW_SECONDS = 0.15f;
constexpr std::string_view OPACITY = "_Opacity";

}  // namespace

void EnergySlider::Describe(Fields& f) {
    f("defaultSlider", defaultSlider);
    f("maxValueText", maxValueText);
    f("bonusSlider", bonusSlider);
    f("fillSlider", fillSlider);
    f("sliderText", sliderText);
    f("sliderMaxText", sliderMaxText);
    f("fillDefaultColor", fillDefaultColor);
    f("fillEmptyColor", fillEmptyColor);
    f("CurrentValue", CurrentValue);
    f("CurrentBonusValue", CurrentBonusValue);
    f("sliderColors", sliderColors);
    f("emptySound", emptySound);
}

void EnergySlider::Frame() {
    bonusSlider->SetValue(ToFloat(CurrentBonusValue->Value));
    defaultSlider->SetValue(ToFloat(CurrentValue->Value));
}

void EnergySlider::SetMaxEnergy(int value, bool fullEnergy) {
    // The bonus bar has the same capacity as the main one.
    maxEnergy = maxBonusEnergy = value;
    defaultSlider->SetMaxValue(ToFloat(value));
    bonusSlider->SetMaxValue(ToFloat(value));
    maxValueText->text = fmt::format("/{}", maxEnergy);
    if (fullEnergy) SetSliderValue(value);
}

void EnergySlider::SetSliderValue(int value) {
    // With a maximum of 100, a value of 130 puts 30 in the bonus bar, and 250 is held at 100. Up
    // to 100 the bonus is 0.
    CurrentBonusValue->Value = value > maxEnergy ? std::min(value - maxEnergy, maxBonusEnergy) : 0;
    CurrentValue->Value = value;
    // The shop price is only looked up below this limit.
    if (value < LOW_ENERGY) CheckNeed(value);
}

void EnergySlider::CheckNeed(int value) {
    const bool needed = value < GetMinShopPrice();
    // The old state is swapped out so that the event marks the change alone. At a price of 10,
    // checks of 12, 8 and 5 raise it once, at 8.
    const bool wasNeeded = std::exchange(needEnergy, needed);
    if (needed && !wasNeeded) playerNeedEnergy();
}

// The fraction is dropped before adding: 12.7 held and 5 added give 17.
void EnergySlider::IncrementSliderValue(int value) { SetSliderValue(ToInt(value + std::trunc(CurrentValue->Value))); }

// Before a maximum is set this gives 0, which avoids a division by zero.
float EnergySlider::RelativeEnergy() const { return maxEnergy > 0 ? defaultSlider->Value() / ToFloat(maxEnergy) : 0; }

int EnergySlider::GetMinShopPrice() { return SpeedUpEndGame::GetMinShopPrice(); }

Tween EnergySlider::Punch() { return Tweens::PunchScale(Owner(), Vec3(PUNCH), FEEDBACK_SECONDS, 1); }

void EnergySlider::EmptySliderFeedback() {
    if (mySequence.IsActive()) {
        mySequence.Kill();
        // A punch killed halfway leaves the object stretched, and the next one would start from
        // that size.
        Owner().SetLocalScale(1);
    }
    // Everything jumps to the empty colour at once, then fades back while the punch plays.
    sliderText->color = sliderMaxText->color = fillSlider->color = fillEmptyColor;
    mySequence = Tweens::Sequence(this)
                     .Append(Tweens::Tint(sliderText, Color(), FEEDBACK_SECONDS))
                     .Join(Tweens::Tint(sliderMaxText, Color(), FEEDBACK_SECONDS))
                     .Join(Tweens::Tint(fillSlider, fillDefaultColor, FEEDBACK_SECONDS))
                     .Join(Punch());
    // Unscaled tweens keep running when the game's time is slowed or stopped.
    mySequence.Unscaled();
    SoundGroups::Play(emptySound);
}

void EnergySlider::BumpSlider() {
    Punch().Unscaled();
    for (const Ref<Image>& glow : sliderColors) {
        glow->SetFloat(OPACITY, 1);
        // The glow is captured by value, as the tween outlives this pass of the loop.
        Tweens::Float(glow, 1, 0, GLOW_SECONDS, [glow](float opacity) { glow->SetFloat(OPACITY, opacity); }).Unscaled();
    }
}

void EnergySlider::ResetBumpSlider() {
    Owner().SetLocalScale(1);
    for (const Ref<Image>& glow : sliderColors) glow->SetFloat(OPACITY, 0);
}

}  // namespace Vostrel
