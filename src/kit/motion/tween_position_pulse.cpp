/*
 * Runs a looping pointer stroke from StartPosition to EndPosition, and fades it away on request.
 * Both positions must be set before StartSequence, which copies them into the tweens. The loop and
 * the closing fade share the sequence member, so starting one ends the other.
 */
#include "kit/motion/tween_position_pulse.h"

#include "platform/fields.h"
#include "platform/log.h"
#include "platform/ui_motion.h"

namespace Vostrel {

namespace {
constexpr float BLINK_SECONDS = 0.1f, RETURN_SECONDS = 0.6f, LEAVE_SECONDS = 0.2f;
}

void TweenPositionPulse::Describe(Fields& f) {
    f("rt", rt);
    f("duration", duration).Above(0);
    f("ease", ease);
}

void TweenPositionPulse::StartSequence() {
    const Ref<CanvasGroup> canvasGroup = Get<CanvasGroup>();
    sequence.Kill();
    // The killed stroke may have left the object anywhere along its way.
    rt->SetPosition(StartPosition);
    // The fade-in and the journey run together, the rest follows in turn. With a duration of 1
    // second, a round takes 1 + 0.1 + 0.6 = 1.7 seconds.
    sequence = Tweens::Sequence(this)
                   .Append(Tweens::Fade(canvasGroup, 1, BLINK_SECONDS))
                   .Join(Tweens::Move(rt, EndPosition, duration).SetEase(ease))
                   .Append(Tweens::Fade(canvasGroup, 0, BLINK_SECONDS))
                   .Append(Tweens::Move(rt, StartPosition, RETURN_SECONDS).SetEase(ease))
                   .SetLoops(Tween::FOREVER)
                   .Unscaled();
    Log::Info("play");
}

void TweenPositionPulse::StopSequence() {
    Log::Info("kill");
    sequence.Kill();
    // Kept in sequence so that a new StartSequence can kill this fade while it is still running.
    sequence = Tweens::Fade(Get<CanvasGroup>(), 0, LEAVE_SECONDS).OnComplete([hand = Ref<Object>(Owner())] {
        hand->SetActive(false);
    });
}

}  // namespace Vostrel
