/*
 * Buzzes the phone through the haptics service and asks that service what the system supports,
 * keeping what it learns in per-run state.
 */
#include "kit/haptics/android_taptics.h"

#include "platform/haptics.h"
#include "platform/number_text.h"
#include "platform/run_state.h"

namespace Vostrel {

namespace {

struct Known {
    int _sdkVersion = -1;
    std::optional<bool> hasVibrationEffect;
};

}  // namespace

void AndroidTaptics::Vib() { Service<Haptics>().Vibrate(); }

bool AndroidTaptics::VibrationEffectClassInitialization() {
    std::optional<bool>& found = RunState<Known>().hasVibrationEffect;
    if (!found) found = Service<Haptics>().HasHostClass("android.os.VibrationEffect");
    return *found;
}

int AndroidTaptics::AndroidSDKVersion() {
    int& version = RunState<Known>()._sdkVersion;
    if (version != -1) return version;
    const std::string system = Service<Haptics>().SystemDescription();
    const std::size_t hyphen = system.find('-');
    // Reads up to three characters after the first hyphen, so the text "API-31" gives 31. Without
    // a hyphen or a number the version stays -1, which also stands for not yet known, so the next
    // call asks again.
    if (hyphen != system.npos) version = ParseInt(system.substr(hyphen + 1, 3)).value_or(-1);
    return version;
}

}  // namespace Vostrel
