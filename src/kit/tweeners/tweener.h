#pragma once

#include <string>
#include <vector>

#include "kit/namespaces.h"
#include "platform/curve.h"

namespace Vostrel {

enum class TweenPlayTypes { None, PlayOnEnable, PlayOnStart };
enum class TweenLoopTypes { None, Looping, PingPong };

/// One segment of a tweener's play.
struct TweenData {
    void Describe(Fields& f);
    float GetProgress(float t) const { return curve.Evaluate(duration > 0 ? t / duration : 1); }

    float duration = 1;  // seconds
    Curve curve = Ease::Linear;
    BindableEvent<> onTweenEndAction;
};

template <class T>
struct ValueTweenData : TweenData {
    void Describe(Fields& f);
    T At(float progress) const { return Lerp(origin, target, progress); }

    T origin{}, target{};
};

using TransformTweenData = ValueTweenData<Vec3>;
using ColorTweenData = ValueTweenData<Color>;
using FloatTweenData = ValueTweenData<float>;

struct LightTweenData : TweenData {
    void Describe(Fields& f);

    float originIntensity = 0, targetIntensity = 0;
    Color originColor, targetColor;
};

/// Plays a designer's list of segments one after the other, after each frame.
class TweenerBase : public Component {
public:
    static constexpr float KEEP_DURATIONS = -1;

    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// `duration` is shared evenly among the segments, for later plays too. Only a play that ends calls `onEnd`.
    void Play(Action onEnd, bool backwards, TweenLoopTypes loop, float duration = KEEP_DURATIONS);
    void Play() { Play({}, false, loopType); }
    void PlayReversed() { Play({}, true, loopType); }
    void Pause() { IsPlaying = false; }
    /// Goes back to the very start.
    void Stop();
    void ResetTween(bool resetInterpolation);
    void InterpolateToTarget();
    /// Of the first segment.
    void SetDuration(float duration) { Segment(0).duration = duration; }

    bool IsPlaying = false;
    TweenPlayTypes playType = TweenPlayTypes::None;
    bool unscaled = false;
    TweenLoopTypes loopType = TweenLoopTypes::None;
    bool reversed = false;

protected:
    int CurrentIndex() const { return tweenDataIndex; }

private:
    virtual int SegmentCount() const = 0;
    virtual TweenData& Segment(int index) = 0;
    virtual void Apply(int index, float progress) = 0;

    void Enabled() override { StartIf(TweenPlayTypes::PlayOnEnable); }
    void Started() override { StartIf(TweenPlayTypes::PlayOnStart); }
    void AfterFrame() override;
    void Disabled() override { Stop(); }
    void StartIf(TweenPlayTypes occasion);
    void EndPass();

    std::string description;  // a note for designers
    int tweenDataIndex = 0;
    float tweenTime = 0;
    bool isPingPongingBack = false;
    Action onTweenEndAction;
};

/// A tweener whose segments are `T`s. Each subclass applies them to one property of its object.
template <class T>
class Tweener : public TweenerBase {
public:
    void Describe(Fields& f) override;

    T& CurrentTween() { return tweenDatas.at(CurrentIndex()); }

    std::vector<T> tweenDatas;

private:
    virtual void InterpolateTween(const T& tween, float progress) = 0;

    int SegmentCount() const final { return static_cast<int>(tweenDatas.size()); }
    TweenData& Segment(int index) final { return tweenDatas.at(index); }
    void Apply(int index, float progress) final { InterpolateTween(tweenDatas.at(index), progress); }
};

}  // namespace Vostrel
