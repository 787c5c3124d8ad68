/*
 * Builds a bar from instantiated steps and lights them, in order, up to a clamped value.
 */
#include "screens/widgets/ui_int_slider.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/template.h"

namespace Vostrel {

void UIIntSliderStep::Describe(Fields& f) { f("onImage", onImage); }

void UIIntSlider::Describe(Fields& f) { f("sliderStepPrefab", sliderStepPrefab); }

void UIIntSlider::SetMaxStep(int count) {
    if (count == MaxStep()) return;
    for (const Ref<UIIntSliderStep>& step : slider) Destroy(step->Owner());
    slider.clear();
    for (int i = 0; i < count; ++i) slider.push_back(Instantiate(sliderStepPrefab, Owner())->Get<UIIntSliderStep>());
    // The new steps are dark, so the next SetValue has to light them from index 0.
    currentValue = 0;
}

void UIIntSlider::SetValue(int value) {
    value = std::clamp(value, 0, MaxStep());
    // Going from 2 to 5 lights indexes 2, 3 and 4.
    for (int i = currentValue; i < value; ++i) slider[i]->SetStepOn(true);
    currentValue = value;
}

}  // namespace Vostrel
