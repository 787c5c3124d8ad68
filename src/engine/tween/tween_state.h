#pragma once

#include <optional>
#include <vector>

#include "platform/tween.h"

namespace engine {

using namespace platform;

/// A time line: a delay, then `loops` plays of `duration` seconds each.
struct TweenState {
    struct Member {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !ended && target; }
    double Length() const;
    /// Moves to a time, applying the value there and making the calls that it passes on its way forward.
    void Seek(double time);
    void Rewind();
    void Kill();

    Ref<Tracked> target;
    double duration = 0, delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    std::function<float(float)> ease;
    std::function<std::function<void(float)>()> begin;
    Action onStart, onUpdate, onComplete;
    bool unscaled = false, playing = true, ended = false, inSequence = false;
    /// For a punch or shake, the property it swings. Such a tween never leaves it away from rest.
    std::optional<int> swings;

    std::vector<Member> members;  // of a sequence
    double lastAppended = 0;

    double position = 0;

private:
    void Apply(float progress);
    void SeekMembers(double time);

    std::function<void(float)> apply;
    double loop = 0, membersPosition = 0;
    bool begun = false, complete = false;
};

/// Throws for an empty target.
std::shared_ptr<TweenState> StartTween(Ref<Tracked> target, float duration);
/// Those that are alive and in no sequence.
std::vector<std::shared_ptr<TweenState>> TweensOf(Ref<Tracked> target);
void StepTweens();
void DropAllTweens();

}  // namespace engine
