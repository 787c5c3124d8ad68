/*
 * Runs a game of stopping a swinging arrow with one tap. The UI moves the arrow each frame and
 * publishes its angle; the sequence reads that angle on a tap, turns it into a colour, stops both
 * and announces the colour. The UI's dial pops in at the start and shrinks away after a delay at
 * the end, and either animation first cancels the other.
 */
#include "kit/tap_games/timed_tap_sequence.h"

#include "platform/fields.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui_motion.h"

namespace TRAMELGameKit {

namespace {

/// Beyond its last key the swing begins again.
float Swing(const Curve& curve, float time) {
    const std::vector<Curve::Key>& keys = curve.Keys();
    // Without a span between the first and last key there is no period to repeat, so the curve is
    // evaluated directly.
    if (keys.size() < 2 || keys.back().time == keys.front().time) return curve.Evaluate(time);
    // With keys from 0 to 2, a time of 2.5 wraps to 0.5.
    return curve.Evaluate(keys.front().time + Repeat(time - keys.front().time, keys.back().time - keys.front().time));
}

}  // namespace

void TimedTapSequenceUI::Describe(Fields& f) {
    f("img_circle", img_circle);
    f("img_arrow", img_arrow);
    f("group", group);
    f("displayDuration", displayDuration).AtLeast(0);
    f("hideDuration", hideDuration).AtLeast(0);
    f("hideDelay", hideDelay).AtLeast(0);
    f("minMaxAngle", minMaxAngle);
    f("arrowCurve", arrowCurve).NotEmpty();
}

void TimedTapSequenceUI::Started() {
    img_circle->Owner().SetActive(false);
    // The scene's layout sets the radius on which `Frame` keeps the arrow.
    startArrowDistance = glm::distance(img_circle->Owner().Position(), img_arrow->Owner().Position());
}

void TimedTapSequenceUI::StartSequence(float arrowSpeed) {
    Sequence::StartSequence();
    sequenceElapsedTime = 0;
    currentArrowSpeed = arrowSpeed;
    DisplayGauge();
}

void TimedTapSequenceUI::StopSequence() {
    Sequence::StopSequence();
    // The name lets `StopAnimating` cancel the pending hide when a new run starts within the
    // delay.
    After(
        hideDelay, [this] { HideGauge(); }, "HideGauge");
}

void TimedTapSequenceUI::Frame() {
    if (!IsSequenceStarted) return;
    sequenceElapsedTime += Time::Delta();
    const float swing = Swing(arrowCurve, sequenceElapsedTime * currentArrowSpeed + 1);
    // Maps a swing of -1 to 1 onto the range: with the defaults 5 and 85, -1 gives 5 degrees, 0
    // gives 47.5 and 1 gives 90.
    CurrentAngle = minMaxAngle.x + minMaxAngle.y * 0.5f + swing * minMaxAngle.y * 0.5f;
    const Quat turn = AngleAxis(CurrentAngle, -FORWARD);
    // The offset starts straight up and is turned by the angle, so the arrow circles the dial's
    // centre at a constant distance.
    img_arrow->Owner().SetPosition(img_circle->Owner().Position() + turn * UP * startArrowDistance);
    img_arrow->Owner().SetRotation(turn);
}

void TimedTapSequenceUI::DisplayGauge() {
    // Otherwise a hide still waiting or running would work against the appearing dial.
    StopAnimating();
    img_circle->Owner().SetActive(true);
    group->alpha = 0;
    group->Owner().SetLocalScale(0);
    Tweens::Scale(group->Owner(), 1, displayDuration).SetEase(Ease::OutBack);
    Tweens::Fade(group, 1, displayDuration).OnComplete([self = Ref<TimedTapSequenceUI>(this)] {
        self->OnDisplayGaugeComplete();
    });
}

void TimedTapSequenceUI::HideGauge() {
    StopAnimating();
    Tweens::Scale(group->Owner(), 0, hideDuration).SetEase(Ease::InCubic);
    Tweens::Fade(group, 0, hideDuration).SetEase(Ease::InCubic);
}

void TimedTapSequenceUI::StopAnimating() {
    StopRoutines("HideGauge");
    Tweens::KillAll(group->Owner());
    Tweens::KillAll(group);
}

void TimedTapSequence::Expose(Methods& m) {
    // The cast picks the overload with a speed, as the name alone is ambiguous.
    m("StartSequence", this, static_cast<void (TimedTapSequence::*)(float)>(&TimedTapSequence::StartSequence));
    // The call is virtual, so it reaches the override here and announces the colour.
    m("StopSequence", this, &Sequence::StopSequence);
}

// The bands mirror each other around 45, and a limit belongs to the better band: 10 is Orange,
// while 40 and 50 are Green.
TimedTapColors TimedTapSequence::GetColor(float angle) {
    if (angle < 10 || angle > 80) return TimedTapColors::Red;
    if (angle < 20 || angle > 70) return TimedTapColors::Orange;
    if (angle < 30 || angle > 60) return TimedTapColors::Yellow;
    if (angle < 40 || angle > 50) return TimedTapColors::LightGreen;
    return TimedTapColors::Green;
}

void TimedTapSequence::StartSequence(float arrowSpeed) {
    Sequence::StartSequence();
    timeTapUI = TimedTapSequenceUI::Instance();
    timeTapUI->StartSequence(arrowSpeed);
}

void TimedTapSequence::StopSequence(bool gameEnded) {
    Sequence::StopSequence();
    if (timeTapUI) timeTapUI->StopSequence();
    // Without a tap in this run, the colour is that of the last tap, or Red if there was none.
    if (!gameEnded) OnSequenceStopped(tapedColor);
}

void TimedTapSequence::Frame() {
    if (!IsSequenceStarted || !Input::MouseWentDown()) return;
    // The colour must be stored before the stop, which sends it to the listeners.
    tapedColor = GetColor(timeTapUI->CurrentAngle);
    StopSequence();
}

}  // namespace TRAMELGameKit
