#pragma once

#include <string>
#include <vector>

#include "platform/tween.h"
#include "screens/declarations.h"

namespace Vostrel {

/// The HUD's energy bar, with a second bar for energy above the level's starting amount.
class EnergySlider : public Component {
public:
    void Describe(Fields& f) override;

    void SetMaxEnergy(int value, bool fullEnergy);
    void SetSliderValue(int value);
    void IncrementSliderValue(int value);
    int MaxEnergy() const { return maxEnergy; }
    int MaxBonusEnergy() const { return maxBonusEnergy; }
    /// How full the main bar is, from 0 to 1.
    float RelativeEnergy() const;
    /// The in-level price of the cheapest fighter; the largest int when there is none.
    static int GetMinShopPrice();

    /// Shows that a unit cannot be paid.
    void EmptySliderFeedback();
    /// Glows, as energy is poured in.
    void BumpSlider();
    void ResetBumpSlider();

    /// Raised once when the energy falls too low for any fighter.
    static inline Event<> playerNeedEnergy;

private:
    void Frame() override;
    void CheckNeed(int value);
    Tween Punch();

    Ref<Slider> defaultSlider, bonusSlider;
    Ref<Label> maxValueText;
    Ref<Image> fillSlider;
    Ref<Label> sliderText, sliderMaxText;
    Color fillDefaultColor, fillEmptyColor;
    Ref<UISmoothInt> CurrentValue, CurrentBonusValue;
    std::vector<Ref<Image>> sliderColors;  // the glow
    std::string emptySound = "Refuse";

    int maxEnergy = 0;
    int maxBonusEnergy = 0;
    bool needEnergy = false;
    TweenSequence mySequence;
};

}  // namespace Vostrel
