/*
 * Runs the tweens. StepTweens moves those that play on their own by the frame's time, and Seek
 * turns a position into a loop and a progress, applies it and calls the callbacks. A sequence
 * passes its time on to its members through SeekMembers. Callbacks may start or kill tweens at
 * these points, so life is checked again after them, and dead tweens leave the list only at the
 * end of a step.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>

#include "engine/clock.h"
#include "engine/system.h"

namespace engine {

namespace {

struct RunningTweens {
    std::vector<std::shared_ptr<TweenState>> list;
};

/// Calls a copy, since the call may replace it.
void Call(Action action) {
    if (action) action();
}

Ref<Object> ObjectOf(Ref<Tracked> target) {
    const Ref<Component> component = target.As<Component>();
    return component ? Ref<Object>(component->Owner()) : target.As<Object>();
}

}  // namespace

double TweenState::Length() const {
    // Delay 1, duration 2 and 3 loops make 7. An endless tween of no duration gets a finite
    // length, and so ends at once.
    return loops < 0 && duration > 0 ? std::numeric_limits<double>::infinity() : delay + duration * std::abs(loops);
}

void TweenState::Seek(double time) {
    position = time;
    if (time + Clock::TOLERANCE < delay || !IsAlive()) return;
    const bool atEnd = time + Clock::TOLERANCE >= Length();
    // The end is reported once, until a rewind or a seek to an earlier time clears `complete`.
    if (atEnd && complete) return;
    complete = atEnd;
    // Marked before the calls, so that a seek from onStart does not begin the tween twice.
    if (!std::exchange(begun, true)) {
        Call(onStart);
        if (begin) apply = begin();
    }

    // A tween of no duration is at its end here, so nothing is divided by zero. With delay 1,
    // duration 2 and 3 loops, time 6 gives 2.5 plays: loop 2, half done. The end gives 3 plays,
    // counted as loop 2 at its full progress.
    const double plays = atEnd ? std::abs(loops) : std::max(time - delay, 0.0) / duration;
    const double previousLoop = std::exchange(loop, atEnd ? plays - 1 : std::floor(plays));
    // The loop just left is finished first, so that members near its end are not skipped. Unless
    // the next loop runs backward, the members are then rewound to play again.
    if (loop > previousLoop && !members.empty()) {
        const bool wasBackward = loopKind == Loop::Yoyo && std::fmod(previousLoop, 2) == 1;
        Apply(wasBackward ? 0 : 1);
        if (loopKind != Loop::Yoyo) SeekMembers(-1);
    }
    const auto within = static_cast<float>(plays - loop);
    const float progress = ease(loopKind == Loop::Yoyo && std::fmod(loop, 2) == 1 ? 1 - within : within);
    // Each loop goes on from the end of the last: half of loop 2 is progress 2.5.
    Apply(loopKind == Loop::Incremental && members.empty() ? progress + static_cast<float>(loop) : progress);
    if (IsAlive()) Call(onUpdate);
    if (!atEnd || !IsAlive()) return;
    playing = false;
    // A member stays alive at its end, since its sequence may loop or rewind it.
    ended = !inSequence;
    Call(onComplete);
}

void TweenState::Apply(float progress) {
    if (IsAlive()) apply ? apply(progress) : SeekMembers(progress * duration);
}

void TweenState::SeekMembers(double time) {
    if (time < std::exchange(membersPosition, time)) {
        // Last first, so that where members share a value, the earliest one's start is written
        // last and stands.
        for (auto member = members.rbegin(); member != members.rend(); ++member) {
            if (time < member->start + member->tween->delay) member->tween->Rewind();
        }
    }
    for (std::size_t i = 0; i < members.size() && !ended; ++i) {
        if (time + Clock::TOLERANCE >= members[i].start) members[i].tween->Seek(time - members[i].start);
    }
}

void TweenState::Rewind() {
    // A tween already at its start writes nothing. `complete` covers one of no length, which ends
    // at position 0.
    if (begun && (position > 0 || complete) && IsAlive()) apply ? apply(0) : SeekMembers(-1);
    position = loop = 0;
    complete = false;
}

void TweenState::Kill() {
    // Before `ended` is set, since Rewind leaves the target of a dead tween alone.
    if (swings && !complete) Rewind();
    for (const Member& member : members) member.tween->Kill();
    ended = true;
}

std::shared_ptr<TweenState> StartTween(Ref<Tracked> target, float duration) {
    auto tween = std::make_shared<TweenState>();
    tween->target = *target;
    tween->duration = duration > 0 ? duration : 0;
    tween->ease = [](float t) { return Eased(Ease::OutQuad, t); };
    return RunState<RunningTweens>().list.emplace_back(std::move(tween));
}

std::vector<std::shared_ptr<TweenState>> TweensOf(Ref<Tracked> target) {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : RunState<RunningTweens>().list) {
        if (tween->target.GetHandle() == target.GetHandle() && tween->IsAlive() && !tween->inSequence)
            found.push_back(tween);
    }
    return found;
}

void StepTweens() {
    const Clock& clock = TheClock();
    auto& list = RunState<RunningTweens>().list;
    // Tweens started by callbacks in this loop lie past `count` and wait for the next step.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        TweenState& tween = *list[i];
        // A pause that began earlier in this frame already holds.
        const float delta = tween.unscaled ? clock.realDelta : clock.scale > 0 ? clock.delta : 0;
        if (delta <= 0 || !tween.playing || tween.inSequence) continue;
        try {
            tween.Seek(tween.position + delta);
        } catch (const std::exception& failure) {
            // Ended, so that it does not fail again in the next frame; the others go on.
            tween.ended = true;
            LogFailure(ObjectOf(tween.target), failure);
        }
    }
    std::erase_if(list, [](const auto& tween) { return !tween->IsAlive() || tween->inSequence; });
}

void DropAllTweens() { RunState<RunningTweens>().list.clear(); }

}  // namespace engine
