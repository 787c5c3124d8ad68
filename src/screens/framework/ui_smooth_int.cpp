#include "screens/framework/ui_smooth_int.h"

#include <limits>

#include "kit/ui/ui_utils.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace Vostrel {
namespace {

constexpr float SNAP_DISTANCE = 5;
constexpr float SMOOTH_TIME = 0.1f;

}  // namespace

void UISmoothInt::Created() { m_Text = Get<Label>(); }

void UISmoothInt::Frame() {
    if (Value == realValue) return;
    const float shown = ToFloat(realValue);
    const float target = ToFloat(Value);
    if (std::abs(target - shown) < SNAP_DISTANCE) {
        realValue = Value;
    } else {
        constexpr float ANY_SPEED = std::numeric_limits<float>::infinity();
        const float next =
            std::nearbyint(SmoothDamp(shown, target, dampVelocity, SMOOTH_TIME, ANY_SPEED, Time::RealDelta()));
        // Short frames make steps that round to nothing, and would leave a wrong number standing.
        realValue = next != shown ? next : realValue + (target > shown ? 1 : -1);
    }
    if (m_Text) m_Text->text = Prefix + UIUtils::KiloFormat(realValue);
}

}  // namespace Vostrel
