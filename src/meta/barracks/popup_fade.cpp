#include "meta/barracks/popup_fade.h"

#include "kit/ui/ui_utils.h"
#include "platform/ui.h"

namespace Vostrel::PopupFade {

Tween In(Ref<Object> popup, Ref<CanvasGroup> group) {
    popup->SetActive(true);
    UIUtils::Bump(popup, 0.1f, 0.1f, 1);
    TakeTouches(*group, true);
    Tweens::KillAll(group);  // a fade out that is still under way would close the popup again
    return Tweens::Fade(group, 1, SECONDS);
}

Tween Out(Ref<CanvasGroup> group) {
    TakeTouches(*group, false);
    Tweens::KillAll(group);
    return Tweens::Fade(group, 0, SECONDS);
}

void TakeTouches(CanvasGroup& group, bool takes) {
    group.blocksPointer = takes;
    group.interactable = takes;
}

}  // namespace Vostrel::PopupFade
