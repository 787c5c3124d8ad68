/*
 * Turns a point or an item into a normalised scroll position, then jumps or eases to it. The item
 * overload reduces to the point one. Both focus routines work out their target once, when called,
 * so the layout must be up to date by then.
 */
#include "meta/shop/scroll_view_focus_functions.h"

#include "platform/curve.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace Vostrel::ScrollViewFocusFunctions {

Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Vec2 point) {
    const Vec2 scale = view->content->Owner().LocalScale();
    const Vec2 viewport = view->Window()->Size();
    const Vec2 travel = view->content->Size() * scale - viewport;
    // `travel` is how far the content can move, `offset` how far it should. For content 2000 high
    // in a window of 500, point 1000 gives 750 / 1500 = 0.5, and point 100 gives -150, clamped to
    // 0.
    const Vec2 offset = point * scale - viewport * 0.5f;

    Vec2 position = view->NormalizedPosition();
    // An axis that cannot scroll keeps its position, which also avoids a division by zero.
    if (view->horizontal && travel.x > 0) position.x = Clamp01(offset.x / travel.x);
    if (view->vertical && travel.y > 0) position.y = Clamp01(offset.y / travel.y);
    return position;
}

Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Ref<Object> item) {
    const Vec2 inContent = view->content->Owner().ToLocal(item->Get<Rect>()->WorldCenter());
    // Local coordinates need not start at the corner, so the area's minimum is subtracted.
    return CalculateFocusedScrollPosition(view, inContent - view->content->LocalArea().min);
}

void FocusAtPoint(Ref<ScrollView> view, Vec2 point) {
    view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, point));
}

void FocusOnItem(Ref<ScrollView> view, Ref<Object> item) {
    view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

Routine LerpToScrollPositionCoroutine(Ref<ScrollView> view, Vec2 target, float speed) {
    const Vec2 start = view->NormalizedPosition();
    for (float t = 0; t < 1; t += speed * Time::RealDelta()) {
        view->SetNormalizedPosition(LerpUnclamped(start, target, Eased(Ease::OutQuad, t)));
        co_await NextFrame();
    }
    // The loop stops short of t = 1, so this step lands exactly on the target.
    view->SetNormalizedPosition(target);
}

Routine FocusAtPointCoroutine(Ref<ScrollView> view, Vec2 point, float speed) {
    return LerpToScrollPositionCoroutine(view, CalculateFocusedScrollPosition(view, point), speed);
}

Routine FocusOnItemCoroutine(Ref<ScrollView> view, Ref<Object> item, float speed) {
    return LerpToScrollPositionCoroutine(view, CalculateFocusedScrollPosition(view, item), speed);
}

}  // namespace Vostrel::ScrollViewFocusFunctions
