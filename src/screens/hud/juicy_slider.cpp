/*
 * Moves a slider toward a target at a steady speed and plays a bump when something is added. The
 * change methods only set RealValue, clamped to the range, and Frame brings CurrentValue and the
 * slider after it. HardSetValue skips the movement by setting both.
 */
#include "screens/hud/juicy_slider.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Vostrel {

void JuicySlider::Describe(Fields& f) {
    f("sliderMinValue", sliderMinValue);
    f("sliderMaxValue", sliderMaxValue).AtLeast(sliderMinValue);
    f("initialValue", initialValue);
    f("mainSlider", mainSlider);
    f("mainSliderFill", mainSliderFill);
    f("mainFillSpeed", mainFillSpeed).Above(0);
    f("mainSliderBumpScale", mainSliderBumpScale);
    f("mainSliderBumpScaleDuration", mainSliderBumpScaleDuration).AtLeast(0);
    f("mainSliderColor", mainSliderColor);
    f("mainSliderBumpScaleColor", mainSliderBumpScaleColor);
}

void JuicySlider::Started() {
    RealValue = CurrentValue = initialValue;
    mainSlider->SetMaxValue(sliderMaxValue);
    mainSlider->SetMinValue(sliderMinValue);
    mainSlider->SetValue(initialValue);
}

void JuicySlider::Frame() {
    // The flag is still true in the frame that reaches the target, and turns false in the next
    // one.
    IsValueChanging = CurrentValue != RealValue;
    if (!IsValueChanging) return;
    // At a speed of 2, a frame of 0.02 seconds moves it by 0.04 at most. The last step lands
    // exactly on the target, which the comparison above relies on.
    CurrentValue = MoveTowards(CurrentValue, RealValue, mainFillSpeed * Time::Delta());
    mainSlider->SetValue(CurrentValue);
}

void JuicySlider::ChangeValue(float value) { RealValue = std::clamp(value, sliderMinValue, sliderMaxValue); }

void JuicySlider::ChangeValue(float value, float delay) {
    // The value is clamped and becomes the target only when the delay is over, replacing whatever
    // was set meanwhile.
    After(delay, [this, value] { ChangeValue(value); });
}

void JuicySlider::HardSetValue(float value) {
    ChangeValue(value);
    // Copied from the clamped target, so that Frame finds nothing left to move.
    CurrentValue = RealValue;
    mainSlider->SetValue(CurrentValue);
}

void JuicySlider::AddValue(float value, Action onComplete) {
    // Adds to the target, not to the value shown, so quick additions are not lost: with a target
    // of 3 and 1 shown, adding 2 aims at 5.
    ChangeValue(RealValue + value);
    Tweens::PunchScale(Owner(), Vec3(mainSliderBumpScale), mainSliderBumpScaleDuration, 1);
    ColorBumpLerp(mainSliderFill, mainSliderColor, mainSliderBumpScaleColor, mainSliderBumpScaleDuration,
                  std::move(onComplete));
}

void JuicySlider::ColorBumpLerp(Ref<Image> image, Color baseColor, Color bumpColor, float duration, Action onComplete) {
    // Each way takes half the time, so 0.2 seconds means 0.1 to the bump colour and 0.1 back.
    const TweenSequence bump = Tweens::Sequence(image)
                                   .Append(Tweens::Tint(image, bumpColor, duration / 2))
                                   .Append(Tweens::Tint(image, baseColor, duration / 2));
    if (onComplete) bump.OnComplete(std::move(onComplete));
}

}  // namespace Vostrel
