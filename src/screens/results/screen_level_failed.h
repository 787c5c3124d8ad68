#pragma once

#include "screens/results/level_end_screen.h"

namespace TRAMELGameKit {

/// The loss screen.
class Screen_LevelFailed : public LevelEndScreen {
public:
    Screen_LevelFailed();
    void Describe(Fields& f) override;
    void Display() override;

    void EndLevelFailed();

private:
    void Frame() override;
    void Disabled() override;
    int LevelPlayed() const override;
    void Leave() override { EndLevelFailed(); }

    Ref<Label> txt_claimAmount1, txt_claimAmount2;
    Ref<Object> cameraImg;  // shown once the free videos are used up
};

}  // namespace TRAMELGameKit
