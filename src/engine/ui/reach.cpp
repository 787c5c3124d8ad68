/*
 * Finds where a press would reach an object by trying points on it with the same hit test and
 * listener search that the pointer router uses. `ReachableListeners` applies this to whatever
 * stops the pointer now.
 */
#include "engine/ui/reach.h"

#include <algorithm>

#include "engine/ui/paint_order.h"
#include "engine/ui/pointer_router.h"

namespace engine {

namespace {

/// The middle of the rectangle is tried first, then towards its sides and corners.
std::optional<Vec2> FindPoint(const Rect& rect, const std::function<bool(Ref<Object> hit)>& isGood) {
    const Area area = rect.ScreenArea();
    for (float y : {0.5f, 0.2f, 0.8f}) {
        for (float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (isGood(Pointer::HitAt(point))) return point;
        }
    }
    return {};
}

}  // namespace

Vec2 ScreenCenterOf(const Object& object) { return object.Get<Rect>()->ScreenArea().Center(); }

std::optional<Vec2> TapPointOf(const Object& object) {
    const Ref<Rect> rect = object.Get<Rect>();
    if (!rect || !object.IsActiveInScene()) return {};
    const bool listens = static_cast<bool>(object.Get<PointerListener>());
    return FindPoint(*rect, [&](Ref<Object> hit) {
        const Ref<Object> listener = ListenerFor(hit);
        // An object that listens must hear the press itself. One that doesn't, such as a label in
        // a button, accepts a listener above or below it. A point that nobody hears fails either
        // way.
        if (!listener || listens) return listener.Pointer() == &object;
        return listener->IsWithin(object) || object.IsWithin(*listener);
    });
}

std::vector<Ref<Object>> ReachableListeners() {
    std::vector<Ref<Object>> listeners;
    for (const Painted& item : InPaintOrder(Purpose::Pointing)) {
        const Ref<Object> listener = ListenerFor(item.object);
        // Several items can lead to one listener. The cheap checks come first, since `TapPointOf`
        // makes up to nine hit tests.
        if (listener && std::ranges::count(listeners, listener) == 0 && TapPointOf(*listener))
            listeners.push_back(listener);
    }
    return listeners;
}

}  // namespace engine
