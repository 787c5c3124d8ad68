#pragma once

#include <functional>
#include <memory>

#include "platform/curve.h"
#include "platform/event.h"
#include "platform/object.h"

namespace engine {
struct TweenState;
}

namespace platform {

enum class Loop { Restart, Yoyo, Incremental };
/// `Shortest` takes the short way round on each axis; `Full` goes through every degree, also beyond 360.
enum class Turn { Shortest, Full };

/// Names a running change of a value. A tween starts by itself and reads its starting value when its delay is over.
/// It ends when it completes, is killed, or its target is destroyed; calls on one that has ended do nothing.
/// It writes nothing in a frame in which its clock stood still.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<engine::TweenState> state) : state(std::move(state)) {}

    /// Out-quad by default; linear for a sequence, punch or shake.
    Tween SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `FOREVER`.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// Runs on real time, so also while the game is paused.
    Tween Unscaled(bool unscaled = true) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    bool IsPlaying() const;
    Tween Play() const;
    Tween Pause() const;
    /// Puts the starting value back, and pauses.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and calls `OnComplete`.
    void Complete() const;
    /// Ends it where it stands, without a call.
    void Kill() const;

protected:
    friend class TweenSequence;
    std::weak_ptr<engine::TweenState> state;
};

/// Tweens on one time line, played by its clock. Give a tween its settings before it is added.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    TweenSequence Append(Tween tween) const;
    /// Starts together with what was appended last.
    TweenSequence Join(Tween tween) const;
    TweenSequence Insert(float time, Tween tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Action action) const;
};

/// Every maker throws for an empty target. Durations are seconds.
namespace Tweens {

/// What all others are made of. `begin` runs once, when the tween starts, and returns what applies an eased progress.
Tween Custom(Ref<Tracked> target, float duration, std::function<std::function<void(float)>()> begin);

/// Any float, vector, rotation or colour, from what `get` gives when the tween starts.
template <class T, class Get, class Set>
Tween To(Ref<Tracked> target, Get get, Set set, T to, float duration) {
    return Custom(target, duration, [=]() -> std::function<void(float)> {
        return [=, from = T(get())](float progress) { set(LerpUnclamped(from, to, progress)); };
    });
}
Tween Float(Ref<Tracked> target, float from, float to, float duration, std::function<void(float)> set);
/// Calls `action` after a delay, whether or not the target is active.
Tween Delay(Ref<Tracked> target, float seconds, Action action);
TweenSequence Sequence(Ref<Tracked> target);

Tween Scale(Ref<Object> object, Vec3 to, float duration);
inline Tween Scale(Ref<Object> object, float to, float duration) { return Scale(object, Vec3(to), duration); }
Tween Move(Ref<Object> object, Vec3 to, float duration);
Tween LocalMove(Ref<Object> object, Vec3 to, float duration);
/// Along one axis only: 0 is x, 1 is y, 2 is z.
Tween MoveAxis(Ref<Object> object, int axis, float to, float duration);
Tween LocalMoveAxis(Ref<Object> object, int axis, float to, float duration);
Tween Rotate(Ref<Object> object, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<Object> object, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween Rotate(Ref<Object> object, Quat to, float duration);

/// Swings out by `punch` and back with dying swings, about `vibrato` a second and at least two in all. `elasticity`,
/// from 0 to 1, is how far it swings to the other side.
Tween PunchScale(Ref<Object> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<Object> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Jolts of up to `strength` in random directions, dying away.
Tween ShakePosition(Ref<Object> object, Vec3 strength, float duration, int vibrato = 10);

/// Every tween of that target, apart from those inside a sequence.
void KillAll(Ref<Tracked> target);
void RewindAll(Ref<Tracked> target);
bool IsTweening(Ref<Tracked> target);

}  // namespace Tweens

}  // namespace platform
