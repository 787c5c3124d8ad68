/*
 * Gives game code handles to tweens whose state lives in the engine. A handle holds a weak
 * pointer, and its calls go through IfAlive, so on a tween that is over they do nothing and can
 * still be chained. A sequence is a tween whose members are other tweens: inserting one hands its
 * stepping over to the sequence. The functions in Tweens start new tweens or act on those of one
 * target.
 */
#include "platform/tween.h"

#include <algorithm>

#include "engine/tween/tween_state.h"

namespace platform {

using engine::TweenState;

namespace {

template <class Change>
Tween IfAlive(const std::weak_ptr<TweenState>& state, Change change) {
    // The locked pointer keeps the state in being while `change` runs, even if a callback drops
    // the tween from the running list.
    if (const auto tween = state.lock(); tween && tween->IsAlive()) change(*tween);
    return Tween(state);
}

void ForEach(Ref<Tracked> target, void (Tween::*operation)() const) {
    // TweensOf returns a list of its own, so an operation may start or end tweens during the loop.
    // Members of sequences are not in it.
    for (const auto& tween : engine::TweensOf(target)) (Tween(tween).*operation)();
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return IfAlive(state, [&](TweenState& tween) { tween.ease = [=](float t) { return Eased(ease, t, overshoot); }; });
}

Tween Tween::SetEase(Curve curve) const {
    return IfAlive(state, [&](TweenState& tween) { tween.ease = std::bind_front(&Curve::Evaluate, std::move(curve)); });
}

Tween Tween::SetDelay(float seconds) const {
    return IfAlive(state, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return IfAlive(state, [&](TweenState& tween) {
        // Any negative count means endless, and 0 becomes 1, since the length is the duration
        // times the count.
        tween.loops = count < 0 ? FOREVER : std::max(count, 1);
        tween.loopKind = kind;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return IfAlive(state, [&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::OnStart(Action action) const {
    return IfAlive(state, [&](TweenState& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return IfAlive(state, [&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return IfAlive(state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const { return IsActive() && state.lock()->playing; }

Tween Tween::Play() const {
    return IfAlive(state, [](TweenState& tween) { tween.playing = true; });
}

Tween Tween::Pause() const {
    return IfAlive(state, [](TweenState& tween) { tween.playing = false; });
}

void Tween::Rewind() const { IfAlive(state, std::mem_fn(&TweenState::Rewind)).Pause(); }

// The values read at the first start are kept and onStart is not called again, but the delay runs
// anew.
void Tween::Restart() const { IfAlive(state, std::mem_fn(&TweenState::Rewind)).Play(); }

void Tween::Complete() const {
    IfAlive(state, [](TweenState& tween) {
        // An endless tween has no end to go to, and is left as it is.
        if (tween.loops != FOREVER) tween.Seek(tween.Length());
    });
}

void Tween::Kill() const { IfAlive(state, std::mem_fn(&TweenState::Kill)); }

TweenSequence TweenSequence::Append(Tween tween) const {
    // Join uses this start too, so joined tweens begin with the last appended one. Append 2
    // seconds, join 3, and the next Append starts at 3, the end of the longer.
    IfAlive(state, [](TweenState& sequence) { sequence.lastAppended = sequence.duration; });
    return Join(std::move(tween));
}

TweenSequence TweenSequence::Join(Tween tween) const {
    IfAlive(state, [&](TweenState& sequence) { Insert(static_cast<float>(sequence.lastAppended), std::move(tween)); });
    return *this;
}

TweenSequence TweenSequence::Insert(float time, Tween tween) const {
    if (!tween.IsActive()) return *this;
    IfAlive(state, [&](TweenState& sequence) {
        const auto member = tween.state.lock();
        member->inSequence = true;
        // A negative count would make the member, and so the sequence, infinitely long. This must
        // come before Length is asked.
        member->loops = std::abs(member->loops);
        // The member's delay and loops count as they are now; changing them later does not move
        // the sequence's end.
        sequence.duration = std::max(sequence.duration, time + member->Length());
        auto& members = sequence.members;
        // Members stay sorted by start, and those with equal starts keep the order in which they
        // were inserted.
        members.insert(std::ranges::upper_bound(members, time, {}, &TweenState::Member::start), {time, member});
    });
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    IfAlive(state, [&](TweenState& sequence) { Append(Tweens::Delay(sequence.target, seconds, {})); });
    return *this;
}

TweenSequence TweenSequence::AppendCallback(Action action) const {
    // A delay of no length completes as soon as the sequence reaches it, and again after a rewind.
    IfAlive(state, [&](TweenState& sequence) { Append(Tweens::Delay(sequence.target, 0, std::move(action))); });
    return *this;
}

namespace Tweens {

// `begin` runs once, when the delay is over, and returns what is then called with the progress, so
// start values are read late.
Tween Custom(Ref<Tracked> target, float duration, std::function<std::function<void(float)>()> begin) {
    const auto tween = engine::StartTween(target, duration);
    tween->begin = std::move(begin);
    return Tween(tween);
}

Tween Float(Ref<Tracked> target, float from, float to, float duration, std::function<void(float)> set) {
    const auto start = [from] { return from; };
    return To(target, start, std::move(set), to, duration);
}

Tween Delay(Ref<Tracked> target, float seconds, Action action) {
    return Custom(target, seconds, {}).OnComplete(std::move(action));
}

TweenSequence Sequence(Ref<Tracked> target) {
    TweenSequence sequence(engine::StartTween(target, 0));
    // The progress of a sequence is the clock of its members, which another ease would speed up
    // and slow down.
    sequence.SetEase(Ease::Linear);
    return sequence;
}

void KillAll(Ref<Tracked> target) { ForEach(target, &Tween::Kill); }

void RewindAll(Ref<Tracked> target) {
    ForEach(target, &Tween::Rewind);
    // Rewound tweens would otherwise pile up on a target that is bumped again and again.
    KillAll(target);
}

// Paused tweens do not count.
bool IsTweening(Ref<Tracked> target) { return std::ranges::any_of(engine::TweensOf(target), &TweenState::playing); }

}  // namespace Tweens

}  // namespace platform
