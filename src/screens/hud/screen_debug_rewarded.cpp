/*
 * Counts down from videoDuration, starting afresh each time the screen is enabled, and writes the
 * remaining seconds as text.
 */
#include "screens/hud/screen_debug_rewarded.h"

#include <fmt/core.h>

#include "kit/ui/ui_button.h"
#include "platform/fields.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace TRAMELGameKit {

void Screen_Debug_Rewarded::Describe(Fields& f) {
    Screen::Describe(f);
    f("videoDuration", videoDuration);
    f("BTN_finish", BTN_finish).Optional();
    f("TXT_timeLeft", TXT_timeLeft);
}

void Screen_Debug_Rewarded::Enabled() {
    Screen::Enabled();
    timeLeft = static_cast<float>(videoDuration);
}

void Screen_Debug_Rewarded::Frame() {
    // Real time is used, so the countdown goes on while the game's time is stopped.
    timeLeft -= Time::RealDelta();
    // Rounded up, so 29.4 reads as 30 and 0.2 still as 1.
    TXT_timeLeft->text = fmt::format("Time left: {}s", CeilToInt(timeLeft));
}

}  // namespace TRAMELGameKit
