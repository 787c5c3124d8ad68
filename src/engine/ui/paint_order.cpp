/*
 * Lists what the running canvases show, from back to front, for drawing or for hit tests. A
 * `Collector` walks down from each outermost canvas, and what an object inherits travels by value,
 * so siblings can't affect one another. Items gather in sheets, which `InPaintOrder` sorts and
 * joins; within a sheet they keep the order of the walk.
 */
#include "engine/ui/paint_order.h"

#include <algorithm>
#include <deque>

#include "engine/ui/ui_system.h"
#include "platform/camera.h"
#include "platform/rendering.h"

namespace engine {

namespace {

/// What is painted together: a canvas that has a place of its own in the order.
struct Sheet {
    std::pair<bool, int> order;  // the world's canvases come first
    std::vector<Painted> items;
};

class Collector {
public:
    explicit Collector(Purpose purpose) : purpose(purpose) {}

    void Visit(Object& object, Painted inherited, Sheet* sheet) {
        inherited.object = &object;
        const Traits traits = TraitsOf(object);
        if (traits.canvas && !traits.canvas->IsOn()) return;
        // A nested canvas without a `sortOrder` paints into the sheet above. One that has it gets
        // a sheet and the whole viewport as its clip, but keeps the inherited alpha and pointer
        // blocking.
        if (traits.canvas && (!sheet || traits.canvas->sortOrder)) {
            sheet = &sheets.emplace_back(Sheet{{!inherited.canvas->inWorld, traits.canvas->sortOrder.value_or(0)}});
            inherited.clip = {Vec2(0), Viewport::Size()};
        }
        if (traits.group) {
            inherited.alpha *= Clamp01(traits.group->alpha);
            inherited.blocksPointer &= traits.group->blocksPointer;
        }
        // The whole branch can go: further down, alpha is only multiplied by 0 to 1 and
        // `blocksPointer` only turned off. For pointing, alpha doesn't count.
        if (purpose == Purpose::Drawing ? inherited.alpha <= 0 : !inherited.blocksPointer) return;
        // Comes before the clip, which holds for the children and not for the object's own
        // graphic. It may also set `amongRenderers`, which the children then inherit.
        AddOwnItems(inherited, sheet->items);
        if (traits.clip) inherited.clip = Overlap(inherited.clip, RectOf(*traits.clip).ScreenArea());
        for (const auto& child : object.ChildList()) {
            if (child->IsActive()) Visit(*child, inherited, sheet);
        }
    }

    // A deque, since `Visit` holds pointers to sheets while further ones are added at the end.
    std::deque<Sheet> sheets;

private:
    struct Traits {
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const ClipArea* clip = nullptr;
    };

    /// Much quicker than a `dynamic_cast` that fails.
    template <class T>
    static const T* Exactly(const Component& component) {
        return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
    }

    static Traits TraitsOf(const Object& object) {
        Traits traits;
        for (const auto& component : object.Components()) {
            // Noted even when off, so that `Visit` can tell a canvas that is off from none and
            // drop its branch.
            if (const auto* canvas = Exactly<Canvas>(*component)) traits.canvas = canvas;
            if (!component->IsOn()) continue;
            if (const auto* group = Exactly<CanvasGroup>(*component)) traits.group = group;
            if (const auto* clip = Exactly<ClipArea>(*component)) traits.clip = clip;
        }
        return traits;
    }

    void AddOwnItems(Painted& own, std::vector<Painted>& items) const {
        for (const auto& component : own.object->Components()) {
            if (!component->IsOn()) continue;
            const Graphic* graphic = Exactly<Image>(*component);
            if (!graphic) graphic = Exactly<Label>(*component);
            if (graphic && graphic->GetRect() && (purpose == Purpose::Drawing || graphic->hit)) {
                items.emplace_back(own).graphic = graphic;
            } else if (purpose == Purpose::Drawing && !own.amongRenderers && dynamic_cast<Renderer*>(component.get())) {
                // Marks the branch, so renderers further down add no items of their own.
                own.amongRenderers = true;
                if (!own.canvas->inWorld) items.push_back(own);
            }
        }
    }

    Purpose purpose;
};

}  // namespace

std::vector<Painted> InPaintOrder(Purpose purpose) {
    std::vector<Ref<Canvas>> canvases = TheUi().canvases.Snapshot();
    std::sort(canvases.begin(), canvases.end());
    Collector collector(purpose);
    for (const Ref<Canvas>& canvas : canvases) {
        // Nested canvases are met on the way down; starting from them too would list their items
        // twice.
        if (Canvas::Of(canvas->Owner()) == canvas) collector.Visit(canvas->Owner(), {canvas.Pointer()}, nullptr);
    }
    // Stable, so a nested sheet of equal order stays in front of the one it came out of.
    std::ranges::stable_sort(collector.sheets, {}, &Sheet::order);
    std::vector<Painted> all;
    for (const Sheet& sheet : collector.sheets) all.insert(all.end(), sheet.items.begin(), sheet.items.end());
    return all;
}

}  // namespace engine
