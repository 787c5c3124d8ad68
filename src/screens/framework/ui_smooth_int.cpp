#include "screens/framework/ui_smooth_int.h"

#include <limits>

#include "kit/ui/ui_utils.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace Vostrel {
namespace {

constexpr float SNAP_DISTANCE = 5;
constexpr float SMOOTH_TIME = 0.1f;

/// For when a smoothed step rounds to nothing, as with short frames or huge numbers, and would leave a wrong number
/// standing.
float SmallestStep(float from, float to) {
    const float byOne = from + (to > from ? 1.0f : -1.0f);
    return byOne != from ? byOne : std::nextafter(from, to);
}

}  // namespace

void UISmoothInt::Created() { m_Text = Get<Label>(); }

void UISmoothInt::Frame() {
    if (Value == realValue) return;
    const float shown = ToFloat(realValue);
    const float target = ToFloat(Value);
    if (diffrence(shown, target) < SNAP_DISTANCE) {
        realValue = Value;
    } else {
        constexpr float ANY_SPEED = std::numeric_limits<float>::infinity();
        const float next =
            std::nearbyint(SmoothDamp(shown, target, dampVelocity, SMOOTH_TIME, ANY_SPEED, Time::RealDelta()));
        realValue = next != shown ? next : SmallestStep(shown, target);
    }
    if (m_Text) m_Text->text = Prefix + UIUtils::KiloFormat(realValue);
}

}  // namespace Vostrel
