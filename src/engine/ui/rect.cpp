/*
 * Places rectangles relative to the nearest one above them, or to the screen when there is none.
 * Anchors are shares of that outer area, and `extraSize` is added to the size they span. `Attach`
 * finds the outer rectangle, then `Fit` works out anchor point and size, and a changed size runs
 * on downward through `FitBelow`. Queries and setters go through `Follow` first, which attaches
 * again after a change of parent or screen size.
 */
#include <limits>

#include "engine/ui/ui_system.h"
#include "platform/fields.h"

namespace platform {

namespace {

/// Shares of a rectangle, as a file names or lists them.
struct Shares {
    Area area;
};

std::optional<Area> StretchNamed(std::string_view name) {
    static const std::pair<std::string_view, Area> STRETCHES[] = {
        {"Fill", {{0, 0}, {1, 1}}},       {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},  {"FillTop", {{0, 1}, {1, 1}}},
        {"FillBottom", {{0, 0}, {1, 0}}}, {"FillHeight", {{0.5f, 0}, {0.5f, 1}}}, {"FillLeft", {{0, 0}, {0, 1}}},
        {"FillRight", {{1, 0}, {1, 1}}},
    };
    for (const auto& [known, area] : STRETCHES) {
        if (known == name) return area;
    }
    return {};
}

void Read(const Source& source, Shares& member) {
    if (const auto stretch = StretchNamed(source.value.text)) {
        member.area = *stretch;
    } else if (source.value.kind == Value::Kind::Text) {
        Align place{};
        Read(source, place);
        member.area = {SharesOf(place), SharesOf(place)};
    } else if (source.value.items.size() == 4) {
        Vec4 corners;
        Read(source, corners);
        member.area = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else {
        Read(source, member.area.min);
        member.area.max = member.area.min;
    }
}

Area WholeScreen() { return {Canvas::ScreenSize() / -2.0f, Canvas::ScreenSize() / 2.0f}; }

Vec2 PointIn(Area area, Vec2 shares) { return area.min + area.Size() * shares; }

void Shift(Object& object, Vec2 by) {
    if (by != Vec2(0)) object.SetLocalPosition(object.LocalPosition() + Vec3(by, 0));
}

/// Asking a rectangle brings it up to date first, which changes nothing that could have been seen.
const Rect& Settled(const Rect& rect) {
    const_cast<Rect&>(rect).Follow();
    return rect;
}

}  // namespace

void Rect::Describe(Fields& f) {
    Shares anchor{anchors}, pivotPlace{{pivot, pivot}};
    Edges margin;
    f("anchor", anchor);
    f("pivot", pivotPlace);
    f("at", firstPosition);
    f("size", extraSize);
    f("margin", margin);
    f("free", free);
    anchors = anchor.area;
    pivot = pivotPlace.area.Center();
    for (int axis : {0, 1}) {
        if (anchors.Size()[axis] == 0) continue;
        // On a stretched axis the margin replaces `size`. Margins of 10 and 30 in a parent 200
        // wide, with the pivot at 0.5, give an extra size of -40, so a width of 160, and a shift
        // of 10 - 20 = -10.
        extraSize[axis] = -margin.Sum()[axis];
        firstPosition[axis] += margin.Low()[axis] + extraSize[axis] * pivot[axis];
    }
}

Vec2 Rect::Size() const { return Settled(*this).size; }

Area Rect::LocalArea() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }

void Rect::SetSize(Vec2 newSize) {
    Follow();
    // Kept relative to the anchors: where they span 150 of a parent 300 wide, a width of 200 is
    // stored as 50, and the rectangle still grows with its parent.
    extraSize = newSize - parentArea.Size() * anchors.Size();
    Fit();
}

Vec2 Rect::AnchoredPosition() const {
    // Taken before the position is read, because settling can move the object.
    const Vec2 origin = Settled(*this).anchorPoint;
    return Vec2(Owner().LocalPosition()) - origin;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Follow();
    Owner().SetLocalPosition({anchorPoint + position, Owner().LocalPosition().z});
}

void Rect::SetAnchors(Area shares) {
    Follow();
    anchors = shares;
    Fit();
}

Vec3 Rect::WorldCenter() const { return Owner().ToWorld({LocalArea().Center(), 0}); }

Area Rect::ScreenArea() const {
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    if (!canvas) return {};
    const Area local = LocalArea();
    // Starts inside out, so the first corner sets it. A turned rectangle gets the upright box
    // around it.
    Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = canvas->ToScreen(Owner().ToWorld({PointIn(local, corner), 0}));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const {
    return Settled(*this).Owner().ToLocal(Canvas::Of(Owner())->FromScreen(screenPoint));
}

void Rect::MoveToScreen(Vec2 screenPoint) {
    // Settling afterwards could shift the object off the point again.
    Follow();
    Owner().SetPosition(Canvas::Of(Owner())->FromScreen(screenPoint));
}

void Rect::Follow() {
    const bool sameParent = knownParent == Owner().Parent().GetHandle();
    // The screen lies evenly around the origin, so `max` alone tells its size. A rectangle with an
    // outer one learns of that one's new size through `FitBelow`.
    if (!sameParent || (!outer && parentArea.max != WholeScreen().max)) Attach();
}

void Rect::Loaded() { Attach(); }

void Rect::Enabled() {
    engine::TheUi().rects.Add(this);
    Attach();
}

void Rect::Disabled() { engine::TheUi().rects.Remove(this); }

void Rect::Attach() {
    const Ref<Object> parent = Owner().Parent();
    const Ref<Rect> found = parent ? parent->GetInParents<Rect>() : Ref<Rect>();
    if (found) found->Follow();
    // The first rectangle that it is put into takes it by its anchors. After that, a change of parent has placed it.
    if (outer && found != outer)
        anchorPoint = PointIn(found ? found->LocalArea() : WholeScreen(), PointIn(anchors, pivot));
    outer = found;
    knownParent = parent.GetHandle();
    // Used up here, so a later `Attach` finds zero and doesn't add the position again.
    Shift(Owner(), std::exchange(firstPosition, Vec2(0)));
    Fit();
}

void Rect::Fit() {
    parentArea = outer ? outer->LocalArea() : WholeScreen();
    const Vec2 point = PointIn(parentArea, PointIn(anchors, pivot));
    // Moves the object as far as its anchor point moved, which keeps the offset between them.
    // Anchored to the right edge of a parent with a centered pivot, it moves by 50 when the parent
    // widens from 200 to 300.
    Shift(Owner(), point - std::exchange(anchorPoint, point));
    const Vec2 newSize = glm::max(parentArea.Size() * anchors.Size() + extraSize, 0.0f);
    // The new `size` is stored before the children are fitted, since they read it through
    // `LocalArea`.
    if (newSize != std::exchange(size, newSize)) FitBelow(Owner());
}

void Rect::FitBelow(const Object& object) {
    for (const auto& child : object.ChildList()) {
        if (const Ref<Rect> rect = child->Get<Rect>()) {
            // No need to go deeper here: this rectangle fits those below it if its own size
            // changes.
            rect->Attach();
        } else {
            FitBelow(*child);
        }
    }
}

}  // namespace platform
