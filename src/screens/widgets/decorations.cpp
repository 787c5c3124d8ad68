/*
 * Binds the fields of small interface components and starts the endless hop of UIJumpEffect.
 */
#include "screens/widgets/decorations.h"

#include "platform/fields.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Vostrel {

void UIGem::Describe(Fields& f) { f("gemTransform", gemTransform); }

void UIJumpEffect::Describe(Fields& f) {
    f("bumpAmplitude", bumpAmplitude);
    // This is the length of a hop, so zero is ruled out.
    f("bumpSpeed", bumpSpeed).Above(0);
}

void UIJumpEffect::Started() {
    // Begun once and looped without end, so no per-frame code is needed.
    Tweens::PunchPosition(Owner(), UP * bumpAmplitude, bumpSpeed, 0, 0).SetLoops(Tween::FOREVER);
}

void PriceTextMultiplier::Describe(Fields& f) { f("txtFakePrice", txtFakePrice); }

void CursorSettings::Describe(Fields& f) {
    f("cursorHover", cursorHover).Optional();
    f("cursorDown", cursorDown).Optional();
}

}  // namespace Vostrel
