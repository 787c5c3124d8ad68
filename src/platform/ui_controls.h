#pragma once

#include "platform/ui_graphics.h"
#include "platform/ui_pointer.h"

namespace platform {

/// What a control's image shows in place of its sprite. Each is optional.
struct SpriteSet {
    void Describe(Fields& f);

    Ref<Sprite> pressed;
    Ref<Sprite> disabled;
};

/// Something to press. While it is not interactable its image shows the disabled sprite, or else turns grey.
class Control : public Component, public PointerListener {
public:
    void Describe(Fields& f) override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    const SpriteSet& Sprites() const { return sprites; }
    void SetSprites(const SpriteSet& set);

    void PointerDown(const PointerEvent&) override { SetPressed(true); }
    void PointerUp(const PointerEvent&) override { SetPressed(false); }
    void PointerCancel(const PointerEvent&) override { SetPressed(false); }

    /// The object's own, if it has one, unless another is given.
    Ref<Image> image;

protected:
    void Loaded() override;

private:
    void SetPressed(bool value);
    void ShowState();

    SpriteSet sprites;
    bool interactable = true;
    bool pressed = false;
};

class Button : public Control {
public:
    void Describe(Fields& f) override;
    void PointerClick(const PointerEvent&) override;

    BindableEvent<> onClick;
};

class Toggle;

/// At most one of its toggles is checked.
class ToggleGroup : public Component {
public:
    void Describe(Fields& f) override;

    /// Whether a click may uncheck the checked one. Code always may.
    bool allowNone = false;

private:
    friend class Toggle;
    Ref<Toggle> checked;
};

class Toggle : public Control {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void PointerClick(const PointerEvent&) override;

    bool IsChecked() const { return checked; }
    /// Raises `onValueChanged` if it changes, after the group's other toggle has raised its own.
    void SetChecked(bool value);

    /// Optional: active while it is checked.
    Ref<Object> mark;
    Ref<ToggleGroup> group;
    BindableEvent<bool> onValueChanged;

private:
    void Loaded() override;
    void Created() override;

    bool checked = false;
};

/// A value shown by how far `fill` stretches across its parent. The player can drag it if it is interactable.
class Slider : public Control {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void PointerDown(const PointerEvent& event) override { Drag(event); }
    bool TakesDrags() const override { return IsInteractable(); }
    void Drag(const PointerEvent& event) override;

    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetMinValue(float least);
    void SetMaxValue(float most);
    /// From 0 to 1.
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

    Ref<Rect> fill;
    /// Optional: its anchor follows the value.
    Ref<Rect> handle;
    bool vertical = false;
    bool wholeNumbers = false;
    BindableEvent<float> onValueChanged;

private:
    void Loaded() override;
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

/// Moves `content` behind the rectangle of its parent, by drags and the wheel, in real time. It glides on after a drag,
/// and springs back from beyond its ends.
class ScrollView : public Component, public PointerListener {
public:
    void Describe(Fields& f) override;

    /// From 0, with the content's left or bottom end in view, to 1.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// The content's parent.
    Ref<Rect> Window() const;

    void PointerDown(const PointerEvent&) override { velocity = Vec2(0); }
    bool TakesDrags() const override { return true; }
    void DragBegin(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void DragEnd(const PointerEvent& event) override;
    bool TakesWheel() const override { return true; }
    void Wheel(const PointerEvent& event) override;

    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    Vec2 velocity;  // canvas units a second

private:
    void AfterFrame() override;
    void Disabled() override;
    /// Where the content's position may lie.
    Area Travel() const;
    Vec2 Position() const;
    void MoveTo(Vec2 position);

    bool dragging = false;
    Vec2 grip;  // from the pointer to the content
    Vec2 lastPosition;
};

}  // namespace platform
