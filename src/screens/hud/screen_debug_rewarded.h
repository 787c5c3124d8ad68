#pragma once

#include "screens/framework/screen.h"

namespace TRAMELGameKit {

/// A countdown that stands in for a video while debugging.
class Screen_Debug_Rewarded : public Screen {
public:
    void Describe(Fields& f) override;

private:
    void Enabled() override;
    void Frame() override;

    int videoDuration = 30;  // seconds
    Ref<UIButton> BTN_finish;
    Ref<Label> TXT_timeLeft;
    float timeLeft = 0;
};

}  // namespace TRAMELGameKit
