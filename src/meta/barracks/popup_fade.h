#pragma once

#include "meta/declarations.h"
#include "platform/tween.h"

/// How the skin popups come and go. A group takes touches from the start of its fade in to the start of its fade out.
namespace Vostrel::PopupFade {

inline constexpr float SECONDS = 0.2f;

/// Activates the popup, and bumps it.
Tween In(Ref<Object> popup, Ref<CanvasGroup> group);
Tween Out(Ref<CanvasGroup> group);
void TakeTouches(CanvasGroup& group, bool takes);

}  // namespace Vostrel::PopupFade
