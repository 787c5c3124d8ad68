#pragma once

#include <string>
#include <vector>

#include "kit/namespaces.h"
#include "platform/ui_pointer.h"

namespace platform {
class Image;
class Label;
class Rect;
class ScrollView;
}  // namespace platform

namespace TRAMELGameKit {

/// The button of every screen: it shrinks while pressed, and clicks when it is released on or near itself.
class UIButton : public PointerReceiver {
public:
    static constexpr float PRESSED_SCALE = 0.85f;
    static constexpr float PRESSED_SCALE_DURATION = 0.1f;

    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void Enable(bool enabled);
    void SetEnabledColor(bool enabled) { SetButtonColor(enabled ? enabledColor : disabledColor); }
    void SetButtonColor(Color color);
    Color GetEnableColor() const { return enabledColor; }
    Color GetDisableColor() const { return disabledColor; }

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;
    void PointerCancel(const PointerEvent&) override { ScaleUp(); }
    bool TakesDrags() const override { return false; }

    BindableEvent<> OnClick, OnDown;
    bool IsEnabled = true;

protected:
    void ScaleDown();
    void ScaleUp();
    virtual void AcceptButtonUp(const PointerEvent& event);
    Ref<Object> TransformToScale() const;

    bool scaleParent = false;

private:
    std::vector<Ref<Image>> additionalImgsToDisable;
    std::vector<Ref<Label>> additionalTextsToDisable;
    Color enabledColor, disabledColor;
    std::string sound = "Click_0";
    Area releaseArea;  // of the last press, in the button's own space
};

/// A button that hands drags to a scroll view, and clicks only if it was neither dragged nor left.
class ScrollUIButton : public UIButton {
public:
    void Describe(Fields& f) override;

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;
    void PointerExit(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void DragBegin(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void DragEnd(const PointerEvent& event) override;

    /// Without one, the scroll view that the button is in, if any.
    Ref<ScrollView> ScrollRectParent;

private:
    Ref<ScrollView> View() const;

    bool OnHover = false;
};

}  // namespace TRAMELGameKit
