#pragma once

#include "screens/declarations.h"

namespace Vostrel {

/// A slider that eases toward its target, and bumps when something is added.
class JuicySlider : public Component {
public:
    void Describe(Fields& f) override;

    /// All of these clamp to the range.
    void ChangeValue(float value);
    void ChangeValue(float value, float delay);
    void HardSetValue(float value);
    void AddValue(float value, Action onComplete = {});

    /// To the bump colour and back.
    static void ColorBumpLerp(Ref<Image> image, Color baseColor, Color bumpColor, float duration, Action onComplete);

    float GetSliderMinValue() const { return sliderMinValue; }
    float GetSliderMaxValue() const { return sliderMaxValue; }

    float RealValue = 0;     // the target
    float CurrentValue = 0;  // the one shown
    bool IsValueChanging = false;

private:
    void Started() override;
    void Frame() override;

    float sliderMinValue = 0, sliderMaxValue = 0;
    float initialValue = 1;
    Ref<Slider> mainSlider;
    Ref<Image> mainSliderFill;
    float mainFillSpeed = 2;  // a second
    float mainSliderBumpScale = 0.2f;
    float mainSliderBumpScaleDuration = 0.2f;
    Color mainSliderColor{1, 0, 0};
    Color mainSliderBumpScaleColor;
};

}  // namespace Vostrel
