/*
 * Animates the hints that point the player at the shop and the drawing area. The panel fades as a
 * whole through its canvas group, while the shop hand fades separately and the drawing hand pulses
 * between two markers. A further hand repeats its own animation through a flag that is checked
 * each frame.
 */
#include "tutorials/phases/ui_tutorial.h"

#include "kit/motion/tween_position_pulse.h"
#include "platform/fields.h"
#include "platform/ui_motion.h"

namespace Vostrel {

void UIDrawHand::StartSequence(Vec3 startPos, Vec3 endPos) {
    Owner().SetActive(true);
    const Ref<TweenPositionPulse> tweenPosition = Get<TweenPositionPulse>();
    // Both ends are set before the start, so the motion does not begin with those of an earlier
    // stroke.
    tweenPosition->StartPosition = startPos;
    tweenPosition->EndPosition = endPos;
    tweenPosition->StartSequence();
}

void UIDrawHand::EndSequence() { Get<TweenPositionPulse>()->StopSequence(); }

void UIDrawTutorial::Describe(Fields& f) {
    f("drawLeftStart", drawLeftStart);
    f("drawLeftEnd", drawLeftEnd);
    f("drawRightStart", drawRightStart);
    f("drawRightEnd", drawRightEnd);
    f("drawHand", drawHand);
}

void UIDrawTutorial::StartDrawHandSequence(DrawHandPos pos) {
    if (pos == DrawHandPos::left) drawHand->StartSequence(drawLeftStart->Position(), drawLeftEnd->Position());
    if (pos == DrawHandPos::right) drawHand->StartSequence(drawRightStart->Position(), drawRightEnd->Position());
}

void UITutorial::Describe(Fields& f) {
    f("hideGamePanel", hideGamePanel);
    f("shopHand", shopHand);
    f("shopMeleButton", shopMeleButton);
    f("canvasGroup", canvasGroup);
    f("UIDrawTutorial", drawTutorial);
}

void UITutorial::Open() { Tweens::Fade(canvasGroup, 1, FADE_SECONDS).Unscaled(); }

void UITutorial::Close(Action callback) {
    // With a callback the fade ignores the time scale, so the caller hears of its end even in a
    // frozen game. Without one it runs on game time and waits while the scale is 0.
    Tweens::Fade(canvasGroup, 0, FADE_SECONDS).Unscaled(callback != nullptr).OnComplete(callback);
}

void UITutorial::ShopHandSelectMele() {
    // Made transparent and moved before it is activated, so the hand does not flash up at full
    // strength or in its old place.
    shopHand->alpha = 0;
    shopHand->Owner().SetPosition(shopMeleButton->Position());
    shopHand->Owner().SetActive(true);
    Tweens::Fade(shopHand, 1, FADE_SECONDS);
}

void UITutorial::HideShopHand() {
    Tweens::Fade(shopHand, 0, FADE_SECONDS).OnComplete([hand = shopHand] { hand->Owner().SetActive(false); });
}

void UITutoHand::Describe(Fields& f) { f("handAnim", handAnim); }

void UITutoHand::Frame() {
    // The exchange clears the flag as it reads it, so one tick starts one animation and not a new
    // one each frame.
    if (std::exchange(animTick, false)) handAnim == UIHandAnim::Pop ? PopAnimation() : StaticAnimation();
}

// One round lasts four beats of 0.2 seconds, 0.8 in all. Its end sets the flag again, and the next
// Frame starts another round.
void UITutoHand::PopAnimation() {
    constexpr float BEAT = 0.2f;
    const Ref<Image> handImage = Get<Image>();
    Tweens::Sequence(this)
        .Append(Tweens::PunchScale(Owner(), Vec3(0.1f), BEAT))
        .Append(Tweens::Fade(handImage, 0, BEAT))
        .AppendInterval(BEAT)
        .Append(Tweens::Fade(handImage, 1, BEAT))
        .OnComplete([this] { animTick = true; });
}

}  // namespace Vostrel
