/*
 * Keeps the state of buttons, toggles and sliders together with its look and its events. Setters
 * store the value first, then refresh what is shown, and raise `onValueChanged` last, so that
 * listeners see a settled control. Toggles of one group share the group's `checked` reference,
 * through which a newly checked toggle clears the one before it.
 */
#include <algorithm>

#include "platform/fields.h"
#include "platform/ui_controls.h"

namespace platform {

void SpriteSet::Describe(Fields& f) {
    f("pressed", pressed).Optional();
    f("disabled", disabled).Optional();
}

void Control::Describe(Fields& f) {
    f("interactable", interactable);
    f("image", image).Optional();
    f("sprites", sprites);
}

void Control::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

void Control::SetSprites(const SpriteSet& set) {
    sprites = set;
    ShowState();
}

void Control::Loaded() {
    if (!image) image = Get<Image>();
    // An interactable control is left alone here, so a `grey` given to its image lasts until the
    // first change of state.
    if (!interactable) ShowState();
}

void Control::SetPressed(bool value) {
    pressed = value;
    ShowState();
}

void Control::ShowState() {
    if (!image) return;
    // Disabled outranks pressed. The image turns grey only where no disabled sprite can tell the
    // state.
    image->stateSprite = !interactable ? sprites.disabled : pressed ? sprites.pressed : nullptr;
    image->grey = !interactable && !sprites.disabled;
}

void Button::Describe(Fields& f) {
    Control::Describe(f);
    f("onClick", onClick);
}

void Button::PointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

void ToggleGroup::Describe(Fields& f) { f("allowNone", allowNone); }

void Toggle::Describe(Fields& f) {
    Control::Describe(f);
    f("checked", checked);
    f("mark", mark).Optional();
    f("group", group).Optional();
    f("onValueChanged", onValueChanged);
}

void Toggle::Expose(Methods& m) { m("SetChecked", this, &Toggle::SetChecked); }

void Toggle::PointerClick(const PointerEvent&) {
    // In a group that must keep a choice, a click cannot clear the checked toggle; checking
    // another one does.
    const bool isHeldByGroup = checked && group && !group->allowNone;
    if (IsInteractable() && !isHeldByGroup) SetChecked(!checked);
}

void Toggle::SetChecked(bool value) {
    if (value == checked) return;
    checked = value;
    if (mark) mark->SetActive(value);
    if (value && group) {
        // The group changes hands before the previous toggle is cleared, and that one raises its
        // event first. An unchecked toggle stays recorded in the group, so `previous` may be this
        // very toggle, which must not clear itself.
        const Ref<Toggle> previous = std::exchange(group->checked, this);
        if (previous && previous.Pointer() != this) previous->SetChecked(false);
    }
    onValueChanged(value);
}

void Toggle::Loaded() {
    Control::Loaded();
    if (checked && group) group->checked = this;
}

void Toggle::Created() {
    if (mark) mark->SetActive(checked);
}

void Slider::Describe(Fields& f) {
    Control::Describe(f);
    f("value", value);
    f("minValue", minValue);
    f("maxValue", maxValue).AtLeast(minValue);
    f("wholeNumbers", wholeNumbers);
    f("vertical", vertical);
    f("fill", fill);
    f("handle", handle).Optional();
    f("onValueChanged", onValueChanged);
}

void Slider::Expose(Methods& m) { m("SetValue", this, &Slider::SetValue); }

void Slider::Drag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // Measured on the parent of the fill, since the fill itself changes size with the value. On a
    // track from -50 to 50, a pointer at 0 gives the middle of the range.
    const Ref<Rect> track = fill->Owner().Parent()->GetInParents<Rect>();
    const Area area = track->LocalArea();
    const int axis = vertical ? 1 : 0;
    SetValue(Lerp(minValue, maxValue,
                  InverseLerp(area.min[axis], area.max[axis], track->ScreenToLocal(event.position)[axis])));
}

void Slider::SetValue(float newValue) {
    // Rounds before clamping, so the limits hold even when they are not whole: with a maximum of
    // 2.5, 2.7 becomes 3 and then 2.5.
    const float wanted = ToFloat(wholeNumbers ? std::nearbyint(newValue) : newValue);
    const float previous = std::exchange(value, std::max(minValue, std::min(wanted, maxValue)));
    ShowValue();
    if (value != previous) onValueChanged(value);
}

void Slider::SetMinValue(float least) {
    // Setting the current value again pulls it inside the new limit, and raises the event if that
    // moves it.
    minValue = least;
    SetValue(value);
}

void Slider::SetMaxValue(float most) {
    maxValue = most;
    SetValue(value);
}

// Unlike a button, a bar that only shows a value does not turn grey.
void Slider::Loaded() { ShowValue(); }

void Slider::ShowValue() {
    const int axis = vertical ? 1 : 0;
    if (fill) {
        Area shares{Vec2(0), Vec2(1)};
        shares.max[axis] = Fraction();
        fill->SetAnchors(shares);
    }
    if (handle) {
        Area shares = handle->Anchors();
        shares.min[axis] = shares.max[axis] = Fraction();
        handle->SetAnchors(shares);
    }
}

}  // namespace platform
