#pragma once

#include "kit/flow/sequence.h"

namespace platform {
class CanvasGroup;
class Image;
class VirtualCamera;
}  // namespace platform

namespace TRAMELGameKit {

/// The gauge and the prompting hand of `TapFastSequence`.
class TapFastSequenceUI : public Sequence {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    static Ref<TapFastSequenceUI> Instance() { return instance; }
    void OnHUDStartDisplay();
    void StopSequence() override;
    void UpdateUI(float percent);

private:
    void Created() override { instance = this; }
    void Started() override { UpdateUI(0); }

    static inline Ref<TapFastSequenceUI> instance;
    Ref<Object> tapFastContainer;
    Ref<CanvasGroup> groupHand, groupGauge;
    Ref<Image> img_hand, img_filled;
};

/// Taps fill a gauge, which drains the faster the fuller it is.
class TapFastSequence : public Sequence {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    static Ref<TapFastSequence> Instance() { return instance; }
    void StartSequence() override;
    void StopSequence() override;

    float CurrentTapPercent = 0;  // 0 to 1

private:
    void Created() override { instance = this; }
    void Frame() override;

    static inline Ref<TapFastSequence> instance;
    Ref<VirtualCamera> vCamTapFast;
    float tapBonusPercent = 0.1f;
    float decceleration = 0.1f;            // drained each second
    float deccelerationMajoration = 0.3f;  // and this share of what is left
    Ref<TapFastSequenceUI> tapSequenceUI;
};

}  // namespace TRAMELGameKit
