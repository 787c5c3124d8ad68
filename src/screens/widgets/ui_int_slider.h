#pragma once

#include <vector>

#include "screens/declarations.h"

namespace Vostrel {

class UIIntSliderStep : public Component {
public:
    void Describe(Fields& f) override;
    /// Named apart from the component's own switch, `SetOn`.
    void SetStepOn(bool on) { onImage->SetActive(on); }

private:
    Ref<Object> onImage;
};

/// A bar of whole steps, which are its children.
class UIIntSlider : public Component {
public:
    void Describe(Fields& f) override;

    int MaxStep() const { return static_cast<int>(slider.size()); }
    /// A different count makes the steps anew, all off.
    void SetMaxStep(int count);
    /// Lowering the value switches no step off.
    void SetValue(int value);

private:
    Ref<Template> sliderStepPrefab;
    std::vector<Ref<UIIntSliderStep>> slider;
    int currentValue = 0;
};

}  // namespace Vostrel
