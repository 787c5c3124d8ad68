#pragma once

#include <optional>

#include "platform/component.h"

namespace platform {

class Camera;

/// Shows the images, labels and 3D renderers on and below its object; later ones are in front.
/// On a screen canvas a world unit is a canvas unit, and the object stands at the middle of the screen.
class Canvas : public Component {
public:
    void Describe(Fields& f) override;

    /// The screen in canvas units: 1080 x 1920, or more along one axis.
    static Vec2 ScreenSize();
    static float PixelsPerUnit();
    /// The outermost canvas that the object is in. Empty when there is none.
    static Ref<Canvas> Of(const Object& object);

    /// Between the world positions of this canvas's objects and screen pixels.
    Vec2 ToScreen(Vec3 worldPoint) const;
    Vec3 FromScreen(Vec2 screenPoint) const;
    Mat4 WorldToClip() const;

    /// It stands in the 3D world, and is drawn over it and under the screen canvases.
    bool inWorld = false;
    /// Higher is in front. Without one, a canvas inside another is drawn in its turn, and an outermost one counts as 0.
    std::optional<int> sortOrder;
    /// In the world: the camera that sees it, else the main one. On the screen: an optional camera, which is kept
    /// looking at the canvas so that its conversions agree with the canvas's own.
    Ref<Camera> camera;

private:
    void Enabled() override;
    void Disabled() override;
};

/// The rectangle of a UI object, tied by anchors to the nearest rectangle above it, or else to the screen. The object's
/// position is at the pivot, and it moves, turns and scales like any other.
class Rect : public Component {
public:
    void Describe(Fields& f) override;

    /// In the object's own space.
    Area LocalArea() const;
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Shares of the parent's rectangle, from its bottom left. Where they differ, this one stretches.
    Area Anchors() const { return anchors; }
    void SetAnchors(Area shares);
    Vec2 Pivot() const { return pivot; }

    Vec3 WorldCenter() const;
    /// The box around it, in pixels. Empty outside a canvas.
    Area ScreenArea() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// Puts the pivot at that pixel.
    void MoveToScreen(Vec2 screenPoint);

    /// Catches up with a new parent or screen size. The engine does this in every frame.
    void Follow();

    /// A layout on the parent leaves it alone.
    bool free = false;

private:
    void Loaded() override;
    void Enabled() override;
    void Disabled() override;
    void Attach();
    void Fit();
    static void FitBelow(const Object& object);

    Area anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot{0.5f};
    Vec2 extraSize{100};  // beyond the span of the anchors
    Vec2 firstPosition;   // as the file gives it, until it is applied
    Vec2 size{0};
    Vec2 anchorPoint;  // in the parent's space
    Area parentArea;
    Ref<Rect> outer;
    std::optional<Handle> knownParent;
};

/// Applies to everything on and below its object.
class CanvasGroup : public Component {
public:
    void Describe(Fields& f) override;

    float alpha = 1;
    /// When false, presses still stop here, but nothing answers.
    bool interactable = true;
    /// When false, presses go through.
    bool blocksPointer = true;
};

/// What is below its object is neither drawn nor hit outside the object's rectangle.
class ClipArea : public Component {};

}  // namespace platform
