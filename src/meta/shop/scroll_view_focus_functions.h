#pragma once

#include "meta/declarations.h"

/// Bring a point of a scroll view's content, or an item in it, as near the middle of the view as it can come.
/// Points are measured from the content's bottom left corner.
namespace Vostrel::ScrollViewFocusFunctions {

/// The normalised position that does so.
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Vec2 point);
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Ref<Object> item);

void FocusAtPoint(Ref<ScrollView> view, Vec2 point);
void FocusOnItem(Ref<ScrollView> view, Ref<Object> item);

/// These take 1 / `speed` seconds of real time.
Routine LerpToScrollPositionCoroutine(Ref<ScrollView> view, Vec2 target, float speed);
Routine FocusAtPointCoroutine(Ref<ScrollView> view, Vec2 point, float speed);
Routine FocusOnItemCoroutine(Ref<ScrollView> view, Ref<Object> item, float speed);

}  // namespace Vostrel::ScrollViewFocusFunctions
