#pragma once

#include <vector>

#include "screens/declarations.h"

namespace Vostrel {

class UnitTierData;

/// One tier of the tier strip.
class UILevelSliderStep : public Component {
public:
    void Describe(Fields& f) override;

    void Init(Ref<UnitTierData> tierData);
    void SetLevel(int level);
    void SetMaxTier(bool isMax);
    void SetTierIcon(Ref<Sprite> sprite);

private:
    Ref<Label> levelText;
    Ref<Object> maxTierText;
    Ref<Image> tierIconImage;
};

/// The tier strip of the skin popups: the current, next and last tier, with a dot for each level in between.
class UILevelSlider : public Component {
public:
    void Describe(Fields& f) override;
    void Init(Ref<UnitTierData> tierData);

private:
    Ref<UILevelSliderStep> currentStep, nextStep, lastStep;
    Ref<Object> slider1, slider2;  // the dots before and after the next tier
    Ref<Object> bigSlider;         // stands for several tiers
    std::vector<Ref<Object>> slider1FilledImgs, slider2FilledImgs;
};

}  // namespace Vostrel
