/*
 * Places the children of a rect in a line or a grid, and can fit the rect to them. `Rebuild`
 * collects the active children that are not `free`, and does nothing more if `Remember` finds the
 * inputs as they were. Otherwise `Arrange` uses `Reserve` to place the whole block, then puts each
 * item inside it. `RebuildNow` works from the deepest objects up, since a parent's layout depends
 * on the sizes of its children.
 */
#include <algorithm>

#include "engine/ui/ui_system.h"
#include "platform/fields.h"

namespace platform {

namespace {

void PutCornerAt(Rect& item, Vec2 bottomLeft) {
    Object& object = item.Owner();
    // `LocalArea().min` is the corner as seen from the item's position: an item whose area starts
    // at -50 goes to 50 to have its corner at 0.
    object.SetLocalPosition({bottomLeft - item.LocalArea().min, object.LocalPosition().z});
}

Area Inside(const Rect& rect, Edges padding) {
    return {rect.LocalArea().min + padding.Low(), rect.LocalArea().max - padding.High()};
}

Vec4 Corners(Area area) { return {area.min, area.max}; }

}  // namespace

void Layout::Describe(Fields& f) {
    f("padding", padding);
    f("spacing", spacing);
    f("align", align);
    f("fit", fit);
}

void Layout::RebuildNow(const Object& root) {
    for (const auto& child : root.ChildList()) {
        if (child->IsActive()) RebuildNow(*child);
    }
    if (const Ref<Label> label = root.Get<Label>()) label->FitRect();
    if (const Ref<Layout> layout = root.Get<Layout>(); layout && layout->IsOn()) layout->Rebuild();
}

bool Layout::Rebuild() {
    Rect& own = engine::RectOf(*this);
    std::vector<Rect*> items;
    items.reserve(Owner().ChildList().size());
    for (const auto& child : Owner().ChildList()) {
        Rect* rect = child->IsActive() ? child->Get<Rect>().Pointer() : nullptr;
        if (rect && !rect->free) items.push_back(rect);
    }
    if (!Remember(own, items)) return false;
    Arrange(own, items);
    // Arranging may resize the rect and its items. Recording the result keeps the next call from
    // taking these changes for new ones.
    Remember(own, items);
    return true;
}

bool Layout::Remember(const Rect& own, const std::vector<Rect*>& items) {
    // Must match the number of `note(own, ...)` calls below, or the entries run past the end of
    // `arranged`.
    constexpr std::size_t OWN_ENTRIES = 4;
    bool changed = arranged.size() != OWN_ENTRIES + items.size();
    arranged.resize(OWN_ENTRIES + items.size());
    auto next = arranged.begin();
    const auto note = [&](const Tracked& whose, Vec4 values) {
        // The handle makes a swapped or replaced child count as a change, even at equal size.
        const std::pair entry(whose.GetHandle(), values);
        changed |= entry != std::exchange(*next++, entry);
    };
    note(own, Corners(own.LocalArea()));
    note(own, {padding.Low(), padding.High()});
    note(own, {spacing, static_cast<int>(align), fit});
    note(own, Settings());
    for (const Rect* item : items) note(*item, Corners(item->LocalArea()));
    return changed;
}

Area Layout::Reserve(Rect& own, Vec2 block, int axis) const {
    // The size is set before the room is measured, so on a fitted axis the block fills the room
    // exactly. Elsewhere the spare room is shared out: a block of 200 in a room of 300, centred,
    // starts 50 in.
    if (fit) {
        Vec2 size = own.Size();
        size[axis] = block[axis] + padding.Sum()[axis];
        own.SetSize(size);
    }
    const Area room = Inside(own, padding);
    const Vec2 corner = room.min + (room.Size() - block) * SharesOf(align);
    return {corner, corner + block};
}

void Layout::ArrangeInLine(Rect& own, const std::vector<Rect*>& items, int axis) const {
    const int across = 1 - axis;
    Vec2 block;
    for (const Rect* item : items) {
        // Spacing goes between items only: three of 100 with a spacing of 10 take 320.
        block[axis] += item->Size()[axis] + (item == items.front() ? 0 : spacing[axis]);
        block[across] = std::max(block[across], item->Size()[across]);
    }
    const Area line = Reserve(own, block, axis);
    float done = 0;
    for (Rect* item : items) {
        Vec2 corner = line.min + (block - item->Size()) * SharesOf(align);
        // Along the line, a row runs from the left and a column from the top down, as y points up.
        corner[axis] = axis == 0 ? line.min.x + done : line.max.y - done - item->Size().y;
        PutCornerAt(*item, corner);
        done += item->Size()[axis] + spacing[axis];
    }
}

void Layout::Loaded() { engine::RectOf(*this); }

void Layout::Enabled() { engine::TheUi().layouts.Add(this); }

void Layout::Disabled() { engine::TheUi().layouts.Remove(this); }

void GridLayout::Describe(Fields& f) {
    Layout::Describe(f);
    f("cell", cell);
    f("columns", columns).AtLeast(0);
}

void GridLayout::Arrange(Rect& own, const std::vector<Rect*>& items) {
    constexpr float SLACK = 0.01f;
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cell + spacing;
    // The last cell needs no spacing after it, so one is added to the width: 320 wide with cells
    // of 100 and a spacing of 10 gives 330 / 110 = 3. The slack keeps a rounding error from making
    // that 2.
    const int fitting = FloorToInt((Inside(own, padding).Size().x + spacing.x + SLACK) / pitch.x);
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, std::max(count, 1));
    const int rows = (count + perRow - 1) / perRow;
    // Without items there are no rows, and the height would be minus the spacing but for the lower
    // bound of 0.
    const Area grid = Reserve(own, glm::max(Vec2(perRow, rows) * pitch - spacing, 0.0f), 1);
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(i % perRow, i / perRow) * pitch;
        // The size comes first, because placing the corner depends on it.
        items[i]->SetSize(cell);
        PutCornerAt(*items[i], {grid.min.x + offset.x, grid.max.y - offset.y - cell.y});
    }
}

}  // namespace platform
