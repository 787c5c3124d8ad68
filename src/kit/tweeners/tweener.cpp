/*
 * Plays a list of segments one after another, forwards or backwards. `Play` sets the direction and
 * the first segment, then `AfterFrame` advances the clock, applies the eased progress and moves to
 * the next segment. When the index leaves the list, `EndPass` repeats, turns round or finishes.
 * The typed tweeners supply the segments and say what applying one means.
 */
#include "kit/tweeners/tweener.h"

#include "platform/fields.h"
#include "platform/time.h"

namespace Vostrel {

void TweenData::Describe(Fields& f) {
    f("duration", duration).AtLeast(0);
    f("curve", curve).NotEmpty();
    f("onTweenEndAction", onTweenEndAction);
}

template <class T>
void ValueTweenData<T>::Describe(Fields& f) {
    TweenData::Describe(f);
    f("origin", origin);
    f("target", target);
}

void LightTweenData::Describe(Fields& f) {
    TweenData::Describe(f);
    f("originIntensity", originIntensity);
    f("targetIntensity", targetIntensity);
    f("originColor", originColor);
    f("targetColor", targetColor);
}

void TweenerBase::Describe(Fields& f) {
    f("description", description);
    f("playType", playType);
    f("unscaled", unscaled);
    f("loopType", loopType);
    f("reversed", reversed);
}

void TweenerBase::Expose(Methods& m) {
    m("Play", this, static_cast<void (TweenerBase::*)()>(&TweenerBase::Play));
    m("PlayReversed", this, &TweenerBase::PlayReversed);
    m("Pause", this, &TweenerBase::Pause);
    m("Stop", this, &TweenerBase::Stop);
}

void TweenerBase::Play(Action onEnd, bool backwards, TweenLoopTypes loop, float duration) {
    IsPlaying = true;
    reversed = backwards;
    loopType = loop;
    // A backward pass begins with the last segment, and `AfterFrame` counts down from there.
    tweenDataIndex = reversed ? SegmentCount() - 1 : 0;
    tweenTime = 0;
    onTweenEndAction = std::move(onEnd);
    if (duration == KEEP_DURATIONS) return;
    // Shares the total equally and overwrites the segments' own durations: 3 seconds over 4
    // segments gives 0.75 each.
    for (int i = 0; i < SegmentCount(); ++i) Segment(i).duration = duration / static_cast<float>(SegmentCount());
}

// Goes back to the start of the first segment and drops the end action without calling it.
void TweenerBase::Stop() {
    ResetTween(true);
    IsPlaying = reversed = false;
}

void TweenerBase::ResetTween(bool resetInterpolation) {
    tweenDataIndex = 0;
    tweenTime = 0;
    onTweenEndAction = nullptr;
    if (resetInterpolation) Apply(0, 0);
}

// Jumps to the final state without calling the end action.
void TweenerBase::InterpolateToTarget() {
    Apply(SegmentCount() - 1, 1);
    IsPlaying = false;
}

void TweenerBase::StartIf(TweenPlayTypes occasion) {
    if (playType != occasion) return;
    ResetTween(true);
    Play({}, reversed, loopType);
}

void TweenerBase::AfterFrame() {
    if (!IsPlaying) return;
    const TweenData& segment = Segment(tweenDataIndex);
    tweenTime += unscaled ? Time::RealDelta() : Time::Delta();
    const float progress = segment.GetProgress(tweenTime);
    // Going backwards, a progress of 0.25 shows the segment at 0.75.
    Apply(tweenDataIndex, reversed ? 1 - progress : progress);
    if (tweenTime < segment.duration) return;
    segment.onTweenEndAction();
    if (!IsRunning()) return;  // the event has switched it off, which stops it
    tweenDataIndex += reversed ? -1 : 1;
    // Time beyond the segment's end is not carried over to the next one.
    tweenTime = 0;
    if (tweenDataIndex < 0 || tweenDataIndex >= SegmentCount()) EndPass();
}

void TweenerBase::EndPass() {
    // `IsPlaying` stays on, so the next frame carries on after the reset. The end action is
    // cleared and not called.
    if (loopType == TweenLoopTypes::Looping) return ResetTween(true);
    if (loopType == TweenLoopTypes::PingPong) return Play({}, isPingPongingBack = !isPingPongingBack, loopType);
    IsPlaying = false;
    // The action is taken out of its field before the call, so it can start a new `Play` with
    // another end action without losing it.
    if (const Action onEnd = std::exchange(onTweenEndAction, nullptr)) onEnd();
}

template <class T>
void Tweener<T>::Describe(Fields& f) {
    TweenerBase::Describe(f);
    f("tweenDatas", tweenDatas).NotEmpty();
}

// The template's members are defined in this source file, so each type in use has to be
// instantiated here or it will not link.
template class Tweener<TransformTweenData>;
template class Tweener<ColorTweenData>;
template class Tweener<FloatTweenData>;
template class Tweener<LightTweenData>;

}  // namespace Vostrel
