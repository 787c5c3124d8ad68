/*
 * Runs a button through press, release and click. A press stores the release area, shrinks the
 * button and raises OnDown; a release restores the size and, if it counts, passes through
 * AcceptButtonUp(), which raises OnClick. The plain button judges a release by the stored area,
 * the scrolling one by a flag that leaving or dragging clears. Both need a press first, since that
 * is what sets the area or the flag.
 */
#include "kit/ui/ui_button.h"

#include "kit/haptics/haptic_manager.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/tween.h"
#include "platform/ui_controls.h"

namespace TRAMELGameKit {

namespace {

/// Grown by its size, then by each corner, so it reaches further to the right and upward.
Area ReleaseAreaOf(Area button) {
    constexpr float GROWTH = 1.4f;
    // The growth is about the origin of the button's own space. A button from -50 to 50 gets -70
    // on the left, and (-50 + 140) * 1.4 = 126 on the right.
    return {button.min * GROWTH, (button.min + button.Size() * GROWTH) * GROWTH};
}

void PlayHaptic() {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySimpleHaptic();
}

}  // namespace

void UIButton::Describe(Fields& f) {
    PointerReceiver::Describe(f);
    f("scaleParent", scaleParent);
    f("additionalImgsToDisable", additionalImgsToDisable);
    f("additionalTextsToDisable", additionalTextsToDisable);
    f("enabledColor", enabledColor);
    f("disabledColor", disabledColor);
    f("sound", sound);
    f("OnClick", OnClick);
    f("OnDown", OnDown);
}

void UIButton::Expose(Methods& m) { m("Enable", this, &UIButton::Enable); }

// The button, image and shine are optional, but `IsEnabled` is set regardless, and it is what
// AcceptButtonUp() goes by. The colour is overwritten, so one set by SetButtonColor() lasts until
// the next call.
void UIButton::Enable(bool enabled) {
    IsEnabled = enabled;
    if (const Ref<Button> button = Get<Button>()) button->SetInteractable(enabled);
    if (const Ref<Image> image = Get<Image>()) image->hit = enabled;
    if (const Ref<Shine> shine = Get<Shine>()) shine->SetOn(enabled);
    SetEnabledColor(enabled);
}

void UIButton::SetButtonColor(Color color) {
    if (const Ref<Image> image = Get<Image>()) image->color = color;
    // The additional images and labels are kept opaque; the colour's alpha reaches only the
    // button's own image.
    for (const Ref<Image>& image : additionalImgsToDisable) image->color = color.WithAlpha(1);
    for (const Ref<Label>& label : additionalTextsToDisable) label->color = color.WithAlpha(1);
}

void UIButton::PointerDown(const PointerEvent& event) {
    PointerReceiver::PointerDown(event);
    // Measured on each press, so a change of layout since the last one is taken into account.
    releaseArea = ReleaseAreaOf(Get<Rect>()->LocalArea());
    ScaleDown();
    PlayHaptic();
    OnDown();
}

void UIButton::PointerUp(const PointerEvent& event) {
    PointerReceiver::PointerUp(event);
    // Comes before the area test, so a release far away also restores the size.
    ScaleUp();
    if (releaseArea.Contains(Get<Rect>()->ScreenToLocal(event.position))) AcceptButtonUp(event);
}

void UIButton::ScaleDown() {
    Tweens::Scale(TransformToScale(), PRESSED_SCALE, PRESSED_SCALE_DURATION).SetEase(Ease::OutCubic).Unscaled();
}

// Grows to exactly 1, not to the scale before the press, so the scaled object should rest at 1.
void UIButton::ScaleUp() { Tweens::Scale(TransformToScale(), 1, PRESSED_SCALE_DURATION).Unscaled(); }

void UIButton::AcceptButtonUp(const PointerEvent&) {
    if (!IsEnabled) return;  // since the press, perhaps by another finger's click
    // The flag has been read by now: a handler that disables the button does not silence this
    // click.
    OnClick();
    SoundGroups::Play(sound);
    PlayHaptic();
}

Ref<Object> UIButton::TransformToScale() const { return scaleParent ? Owner().Parent() : Ref<Object>(Owner()); }

void ScrollUIButton::Describe(Fields& f) {
    UIButton::Describe(f);
    f("ScrollRectParent", ScrollRectParent).Optional();
}

void ScrollUIButton::PointerDown(const PointerEvent& event) {
    UIButton::PointerDown(event);
    OnHover = true;
}

// Stands in for the base's release, so the release area plays no part.
void ScrollUIButton::PointerUp(const PointerEvent& event) {
    ScaleUp();
    if (OnHover) AcceptButtonUp(event);
}

void ScrollUIButton::PointerExit(const PointerEvent& event) {
    UIButton::PointerExit(event);
    // Coming back does not set it again; only a new press does.
    OnHover = false;
}

void ScrollUIButton::DragBegin(const PointerEvent& event) {
    UIButton::DragBegin(event);
    // The press is over as far as the player can see, and the release that follows will not click.
    ScaleUp();
    OnHover = false;
    if (const Ref<ScrollView> view = View()) view->DragBegin(event);
}

void ScrollUIButton::Drag(const PointerEvent& event) {
    UIButton::Drag(event);
    if (const Ref<ScrollView> view = View()) view->Drag(event);
}

void ScrollUIButton::DragEnd(const PointerEvent& event) {
    UIButton::DragEnd(event);
    if (const Ref<ScrollView> view = View()) view->DragEnd(event);
}

Ref<ScrollView> ScrollUIButton::View() const {
    // Looked up on every drag event unless one is given. Without any view, a drag just cancels the
    // click.
    return ScrollRectParent ? ScrollRectParent : Owner().GetInParents<ScrollView>();
}

}  // namespace TRAMELGameKit
