#pragma once

#include "kit/flow/sequence.h"
#include "platform/curve.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace TRAMELGameKit {

enum class TimedTapColors { Red, Orange, Yellow, LightGreen, Green };

/// The dial and the swinging arrow of `TimedTapSequence`. Times are seconds of game time.
class TimedTapSequenceUI : public Sequence {
public:
    void Describe(Fields& f) override;

    static Ref<TimedTapSequenceUI> Instance() { return instance; }
    using Sequence::StartSequence;
    void StartSequence(float arrowSpeed);
    /// The arrow freezes, and the dial goes a moment later.
    void StopSequence() override;

    float CurrentAngle = 0;  // degrees clockwise from straight up

private:
    void Created() override { instance = this; }
    void Started() override;
    void Frame() override;
    void DisplayGauge();
    void OnDisplayGaugeComplete() {}
    void HideGauge();
    void StopAnimating();

    static inline Ref<TimedTapSequenceUI> instance;
    Ref<Image> img_circle, img_arrow;
    Ref<CanvasGroup> group;
    float displayDuration = 1;
    float hideDuration = 1;
    float hideDelay = 0.5f;
    Vec2 minMaxAngle{5, 85};  // the lowest angle, and the range above it
    Curve arrowCurve;         // one whole swing between -1 and 1, which repeats

    float startArrowDistance = 0;
    float sequenceElapsedTime = 0;
    float currentArrowSpeed = 0;
};

/// One tap stops a swinging arrow on a band of colour; green, in the middle, is best.
class TimedTapSequence : public Sequence {
public:
    void Expose(Methods& m) override;

    static Ref<TimedTapSequence> Instance() { return instance; }
    static TimedTapColors GetColor(float angle);

    using Sequence::StartSequence;
    void StartSequence(float arrowSpeed);
    void StopSequence() override { StopSequence(false); }
    /// When the game has ended nobody is told.
    void StopSequence(bool gameEnded);

    Event<TimedTapColors> OnSequenceStopped;

private:
    void Created() override { instance = this; }
    void Frame() override;

    static inline Ref<TimedTapSequence> instance;
    TimedTapColors tapedColor = TimedTapColors::Red;
    Ref<TimedTapSequenceUI> timeTapUI;
};

}  // namespace TRAMELGameKit
