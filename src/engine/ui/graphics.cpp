/*
 * Holds the settings of images, labels and effects, and works out the measures that depend on
 * them. A label's sizes all come from one cached `TextBlock`, made again only when its text or
 * style differs. `FitRect` passes the measured size back to the label's rect.
 */
#include "engine/ui/text_block.h"
#include "engine/ui/ui_system.h"
#include "platform/fields.h"
#include "platform/ui_pointer.h"

namespace platform {

namespace {

constexpr float WIDEST_OUTLINE = 0.16f;

}  // namespace

// Values count row by row from the top left: 0 gives (0, 1), 4 gives (0.5, 0.5) and 8 gives (1,
// 0).
Vec2 SharesOf(Align align) {
    const int place = static_cast<int>(align);
    return Vec2(place % 3, 2 - place / 3) / 2.0f;
}

void Graphic::Describe(Fields& f) {
    f("color", color);
    f("hit", hit);
    // Remembered so that `Loaded` turns hits on for a listener only where the data did not decide.
    hitIsGiven = f.Has("hit");
}

Ref<Rect> Graphic::GetRect() const {
    // Filled on demand as well, for calls that come before `Loaded`.
    if (!rect) rect = Get<Rect>();
    return rect;
}

void Graphic::Loaded() {
    rect = engine::RectOf(*this);
    if (!hitIsGiven && Get<PointerListener>()) hit = true;
}

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", sprite).Optional();
    f("keepAspect", keepAspect);
    f("borderScale", borderScale).Above(0);
    f("fill", fill);
    f("fillAmount", fillAmount).AtLeast(0).AtMost(1);
    f("grey", grey);
    f("floats", floats);
}

void Image::SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }

float Image::GetFloat(std::string_view name, float fallback) const {
    const auto found = floats.find(name);
    return found == floats.end() ? fallback : found->second;
}

void Label::Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", text);
    f("size", size).Above(0);
    f("align", align);
    f("wrap", wrap);
    f("shrink", shrink);
    f("fit", fit);
    f("outline", outline).AtLeast(0).AtMost(WIDEST_OUTLINE);
    f("outlineColor", outlineColor);
    f("shadow", shadow).AtLeast(0);
}

const engine::TextBlock& Label::Block() const {
    engine::TextBlock::Style style{size, GetRect()->Size(), SharesOf(align), outline, wrap, shrink};
    // Endless room along the fitted axis lets the text take its natural length. It also keeps the
    // rect's size on that axis out of the style, so `FitRect` does not outdate the block that it
    // has just measured.
    if (fit != Fit::None) style.room[fit == Fit::Width ? 0 : 1] = INFINITY;
    if (!block || block->style != style || block->text != text)
        block = std::make_shared<engine::TextBlock>(text, style);
    return *block;
}

Vec2 Label::TextSize() const { return Block().extent; }

float Label::ShownSize() const { return Block().size; }

void Label::FitRect() {
    if (fit == Fit::None) return;
    const int axis = fit == Fit::Width ? 0 : 1;
    Vec2 wanted = GetRect()->Size();
    wanted[axis] = TextSize()[axis];
    // An unchanged size is not set again.
    if (wanted != GetRect()->Size()) GetRect()->SetSize(wanted);
}

void Label::Enabled() { engine::TheUi().labels.Add(this); }

void Label::Disabled() { engine::TheUi().labels.Remove(this); }

void Spotlight::Describe(Fields& f) {
    f("target", target).Optional();
    f("padding", padding);
    f("radius", radius).AtLeast(0);
}

std::optional<Area> Spotlight::Hole() const {
    // No hole while this is off, or while the target is missing or inactive.
    if (!IsOn() || !target || !target->Owner().IsActiveInScene()) return {};
    const Rect& own = engine::RectOf(*this);
    const Area seen = target->ScreenArea();
    // The target's screen corners are brought into this rect's own space, so the padding counts in
    // local units.
    return Area{own.ScreenToLocal(seen.min) - padding, own.ScreenToLocal(seen.max) + padding};
}

void Shine::Describe(Fields& f) {
    f("sweepSeconds", sweepSeconds).Above(0);
    f("pauseSeconds", pauseSeconds).AtLeast(0);
}

}  // namespace platform
