#pragma once

#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/curve.h"

namespace engine {
class CameraDirector;
}

namespace platform {

/// The game's picture, in pixels. It exists without a window too, and is 540 x 960 until it is set.
namespace Viewport {

Vec2 Size();
void SetSize(Vec2 pixels);
/// The part of a window that the picture takes: all of it from 9:21 to 3:4, a centred box beyond.
Area FitInto(Vec2 windowSize);

}  // namespace Viewport

/// Looks along its object's forward axis. Screen points are pixels from the bottom left, viewport points run from 0
/// to 1; the z of both is the distance ahead of the camera, negative behind it.
class Camera : public Component {
public:
    void Describe(Fields& f) override;

    /// The first running camera that is no overlay. Empty when there is none.
    static Ref<Camera> Main();

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    /// From the near plane.
    Ray ScreenRay(Vec2 screenPoint) const;
    Ray ViewportRay(Vec2 viewportPoint) const;
    Mat4 WorldToClip() const;

    /// Degrees across a 9:16 picture. A taller screen shows more above and below it, a wider one more at its sides.
    float fieldOfView = 36;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height seen
    float nearPlane = 1;
    float farPlane = 300;
    /// What is on the "UI" layer is drawn by its canvas, and by no camera.
    LayerMask layers = LayerMask::All();
    Color background{0.66f, 0.87f, 1};
    /// An overlay is drawn only as part of the main camera's stack.
    bool overlay = false;
    /// Drawn over this camera's picture, in order.
    std::vector<Ref<Camera>> stack;
    /// The picture's depth is kept in a texture.
    bool keepsDepth = false;

private:
    /// Half the width and height seen at that distance.
    Vec2 HalfExtent(float distance) const;
};

/// A place for the main camera. Of those running, the highest priority holds it, and among equals the one enabled last.
/// The main camera glides there in real time, or jumps if it has not been anywhere yet.
class VirtualCamera : public Component {
public:
    void Describe(Fields& f) override;

    /// Whether it held the main camera in the last frame.
    bool IsLive() const;

    int priority = 10;
    Ref<Object> follow;
    Vec3 followOffset;  // along the world's axes
    Ref<Object> lookAt;
    Vec3 lookOffset;
    /// Seconds by which it lags behind `follow`.
    float damping = 0;
    /// Without one, the main camera keeps its own.
    std::optional<float> fieldOfView;
    float blendSeconds = 1.2f;
    Ease blendEase = Ease::InOutSine;
    /// From farther away than this, the main camera jumps.
    float longestBlend = 150;

private:
    friend class engine::CameraDirector;
    void Enabled() override;
    void Disabled() override;
    void Track(bool snap);
};

}  // namespace platform
