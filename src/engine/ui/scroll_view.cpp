/*
 * Moves a piece of content within a window by dragging, wheel, glide and spring. The input
 * handlers and `AfterFrame` work out a wanted position, `Travel` gives the range in which the
 * content may rest, and `MoveTo` writes the result. A drag leaves a velocity behind, which
 * `AfterFrame` spends once `DragEnd` has cleared `dragging`.
 */
#include "platform/fields.h"
#include "platform/time.h"
#include "platform/ui_controls.h"

namespace platform {

namespace {

// Lengths are canvas units; rates are by the second.
constexpr float GLIDE_DECAY = 2.5f;
constexpr float OVERSHOOT_DECAY = 30;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_SMOOTHING = 20;
constexpr float SLOWEST_GLIDE = 8;
constexpr float LONGEST_STRETCH = 260;
constexpr float SETTLED_DISTANCE = 0.5f;
constexpr float WHEEL_NOTCH = 150;

Vec2 Within(Area area, Vec2 point) { return glm::clamp(point, area.min, area.max); }

}  // namespace

void ScrollView::Describe(Fields& f) {
    f("content", content);
    f("horizontal", horizontal);
    f("vertical", vertical);
}

// The search starts at the content's parent, so the content's own rect is not taken for the
// window.
Ref<Rect> ScrollView::Window() const { return content->Owner().Parent()->GetInParents<Rect>(); }

Vec2 ScrollView::NormalizedPosition() const {
    const Area travel = Travel();
    const Vec2 position = Position();
    return {InverseLerp(travel.max.x, travel.min.x, position.x), InverseLerp(travel.max.y, travel.min.y, position.y)};
}

// 0 is the highest position and 1 the lowest: with a travel from -200 to 0, 0.25 moves to -50.
void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Area travel = Travel();
    velocity = Vec2(0);
    MoveTo(travel.max - travel.Size() * position);
}

void ScrollView::DragBegin(const PointerEvent& event) {
    dragging = true;
    velocity = Vec2(0);
    lastPosition = Position();
    // The event's own movement is taken back, so that the first `Drag` still includes it. At
    // position -50 with the pointer at 40 the grip is -90, and a pointer at 60 then asks for -30.
    grip = lastPosition - Window()->ScreenToLocal(event.position - event.delta);
}

void ScrollView::Drag(const PointerEvent& event) {
    if (!dragging) return;
    const Vec2 wanted = Window()->ScreenToLocal(event.position) + grip;
    const Vec2 allowed = Within(Travel(), wanted);
    const Vec2 excess = wanted - allowed;
    // Beyond the travel the content lags behind the pointer: an excess of 260 shows as 260 * 260 /
    // 780, about 87, and none reaches 260.
    MoveTo(allowed + excess * LONGEST_STRETCH / (glm::abs(excess) + 2 * LONGEST_STRETCH));
}

void ScrollView::DragEnd(const PointerEvent&) { dragging = false; }

void ScrollView::Wheel(const PointerEvent& event) {
    velocity = Vec2(0);
    MoveTo(Within(Travel(), Position() + Vec2(WHEEL_NOTCH, -WHEEL_NOTCH) * event.wheelTurn));
}

void ScrollView::AfterFrame() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0 || !content) return;
    const Vec2 position = Position();
    if (dragging) {
        // Smoothed, so that a pointer held still before the release lets the speed fade. At 60
        // frames a second a new reading weighs a third.
        velocity =
            Lerp(velocity, (position - std::exchange(lastPosition, position)) / seconds, VELOCITY_SMOOTHING * seconds);
        return;
    }
    const Vec2 glided = position + velocity * seconds;
    const Vec2 allowed = Within(Travel(), glided);
    const Vec2 excess = glm::clamp(glided - allowed, -LONGEST_STRETCH, LONGEST_STRETCH);
    const bool isBeyond = glm::length(excess) > SETTLED_DISTANCE;
    velocity *= std::exp(-(isBeyond ? OVERSHOOT_DECAY : GLIDE_DECAY) * seconds);
    if (glm::length(velocity) < SLOWEST_GLIDE) velocity = Vec2(0);
    // An excess of 100 shrinks to about 79 in a sixtieth of a second. Half a unit or less snaps to
    // the edge, which ends the spring.
    MoveTo(isBeyond ? allowed + excess * std::exp(-SPRING_RATE * seconds) : allowed);
}

void ScrollView::Disabled() {
    dragging = false;
    velocity = Vec2(0);
}

Area ScrollView::Travel() const {
    const Area window = Window()->LocalArea(), inner = content->LocalArea();
    const Vec2 scale = content->Owner().LocalScale();
    // Content that is smaller than the window rests where its pivot puts it.
    const Vec2 spare = glm::max(window.Size() - inner.Size() * scale, 0.0f);
    // Content of 100 in a window of 400 has 300 to spare, so a pivot of 0.5 puts it 150 from the
    // window's lower edge.
    const Vec2 highest = window.min - inner.min * scale + spare * content->Pivot();
    Area travel{highest - glm::max(inner.Size() * scale - window.Size(), 0.0f), highest};
    // A locked axis gets a range of one point, so clamping leaves it where it is.
    if (!horizontal) travel.min.x = travel.max.x = Position().x;
    if (!vertical) travel.min.y = travel.max.y = Position().y;
    return travel;
}

Vec2 ScrollView::Position() const {
    content->Follow();
    return content->Owner().LocalPosition();
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec3 current = content->Owner().LocalPosition();
    const Vec3 next(horizontal ? position.x : current.x, vertical ? position.y : current.y, current.z);
    if (next != current) content->Owner().SetLocalPosition(next);
}

}  // namespace platform
