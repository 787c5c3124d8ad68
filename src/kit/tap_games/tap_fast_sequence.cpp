/*
 * Runs a tapping game in which the sequence owns the gauge level and its UI only shows it. While
 * started, each frame adds the tap, drains the gauge and passes the level on. Starting looks up
 * the UI and switches the camera on; stopping ends both and fades the UI out.
 */
#include "kit/tap_games/tap_fast_sequence.h"

#include "kit/haptics/haptic_manager.h"
#include "kit/ui/ui_utils.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui_motion.h"

namespace TRAMELGameKit {

void TapFastSequenceUI::Describe(Fields& f) {
    f("tapFastContainer", tapFastContainer);
    f("groupHand", groupHand);
    f("groupGauge", groupGauge);
    f("img_hand", img_hand);
    f("img_filled", img_filled);
}

void TapFastSequenceUI::Expose(Methods& m) { m("OnHUDStartDisplay", this, &TapFastSequenceUI::OnHUDStartDisplay); }

void TapFastSequenceUI::OnHUDStartDisplay() {
    constexpr float OVERSHOOT = 1.2f;
    tapFastContainer->SetActive(true);
    UIUtils::DisplayCanvasGroup(groupHand, OVERSHOOT);
    UIUtils::DisplayCanvasGroup(groupGauge, OVERSHOOT);
    UIUtils::BumpImage(img_hand, 0.5f, 0.25f, Tween::FOREVER);
}

void TapFastSequenceUI::StopSequence() {
    constexpr float FADE_SECONDS = 0.3f;
    Sequence::StopSequence();
    // The container is switched off only after the fade, or the hand would vanish at once. The
    // gauge's fade lasts equally long.
    Tweens::Fade(groupHand, 0, FADE_SECONDS).OnComplete([container = tapFastContainer] {
        container->SetActive(false);
    });
    Tweens::Fade(groupGauge, 0, FADE_SECONDS);
}

void TapFastSequenceUI::UpdateUI(float percent) { img_filled->fillAmount = percent; }

void TapFastSequence::Describe(Fields& f) {
    f("vCamTapFast", vCamTapFast);
    f("tapBonusPercent", tapBonusPercent).AtLeast(0);
    f("decceleration", decceleration).AtLeast(0);
    f("deccelerationMajoration", deccelerationMajoration).AtLeast(0);
}

void TapFastSequence::Expose(Methods& m) {
    m("StartSequence", this, &TapFastSequence::StartSequence);
    m("StopSequence", this, &TapFastSequence::StopSequence);
}

void TapFastSequence::StartSequence() {
    Sequence::StartSequence();
    // Must be set before the first started frame, because `Frame` uses it unchecked.
    tapSequenceUI = TapFastSequenceUI::Instance();
    tapSequenceUI->StartSequence();
    vCamTapFast->Owner().SetActive(true);
}

void TapFastSequence::StopSequence() {
    Sequence::StopSequence();
    // A stop can come before any start, when no UI has been looked up yet.
    if (tapSequenceUI) tapSequenceUI->StopSequence();
    vCamTapFast->Owner().SetActive(false);
}

void TapFastSequence::Frame() {
    if (!IsSequenceStarted) return;
    // Counts at most one tap per frame.
    if (Input::MouseWentDown()) {
        CurrentTapPercent += tapBonusPercent;
        HapticManager::Instance()->PlaySimpleHaptic();
    }
    const float left = CurrentTapPercent - decceleration * Time::Delta();
    // The fixed drain comes first, then a share of what it leaves. With the default rates, a level
    // of 0.5 and a frame of 0.1 seconds, `left` is 0.49 and the result 0.49 - 0.1 * 0.3 * 0.49 =
    // 0.4753. The inner clamp keeps a negative `left` from turning the second drain into a gain.
    CurrentTapPercent = Clamp01(left - Time::Delta() * deccelerationMajoration * Clamp01(left));
    tapSequenceUI->UpdateUI(CurrentTapPercent);
}

}  // namespace TRAMELGameKit
