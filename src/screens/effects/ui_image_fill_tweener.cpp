/*
 * Fills an image by a chain of tweens in which each completion starts the next step. Fill leads to
 * OnFilled, which raises the event and, in a loop, starts a second tween that leads back to Fill.
 */
#include "screens/effects/ui_image_fill_tweener.h"

#include "platform/fields.h"
#include "platform/ui.h"

namespace Vostrel {

void UIImageFillTweener::Describe(Fields& f) {
    f("UIImage", UIImage);
    f("endValue", endValue);
    f("duration", duration).Above(0);
    f("playType", playType);
    f("loopType", loopType);
    f("ease", ease);
    f("unscaled", unscaled);
    f("onComplete", onComplete);
}

void UIImageFillTweener::Enabled() {
    if (playType != TweenPlayTypes::PlayOnEnable) return;
    Tweens::KillAll(this);  // the loop of an earlier showing
    Fill();
}

void UIImageFillTweener::Started() {
    if (playType == TweenPlayTypes::PlayOnStart) Fill();
}

void UIImageFillTweener::Fill() {
    UIImage->fillAmount = 0;
    FillTo(endValue).OnComplete([this] { OnFilled(); });
}

void UIImageFillTweener::OnFilled() {
    if (loopType != TweenLoopTypes::None) {
        // PingPong empties the image again. Another loop type tweens from the end value to itself,
        // which holds the filled image for one duration before Fill restarts from zero.
        FillTo(loopType == TweenLoopTypes::PingPong ? 0 : endValue).OnComplete([this] { Fill(); });
    }
    onComplete();
}

Tween UIImageFillTweener::FillTo(float amount) {
    const auto setFill = [this](float value) { UIImage->fillAmount = value; };
    return Tweens::Float(this, UIImage->fillAmount, amount, duration, setFill).SetEase(ease).Unscaled(unscaled);
}

}  // namespace Vostrel
