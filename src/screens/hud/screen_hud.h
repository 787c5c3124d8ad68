#pragma once

#include "screens/framework/screen.h"

namespace TRAMELGameKit {

/// What is on the screen during a level.
class Screen_HUD : public Screen {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void Display() override;

    /// Writes the caption.
    void SetLevel(int level);
    void UpdateNukeToken(int count);
    void UpdateSWATToken(int count);
    void UpgradeClick();
    /// Calls `function`, then `second` when it is set.
    RoutineHandle WaitToExecute(Action function, float delay, Action second);
    using Screen::WaitToExecute;

    Ref<UITutorial> tutorialUI;

private:
    Ref<NukeManager> nukeManager;  // a scene without powers has neither
    Ref<RV_SWAT_Manager> swatManager;
    Ref<Object> retryButton;
    Ref<Object> jslx;     // the warning that opens each level
    Ref<Object> nextBtn;  // a test button, for channels without ads
    Ref<Label> levelText;
};

}  // namespace TRAMELGameKit
