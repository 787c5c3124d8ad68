/*
 * Steers the main camera by the enabled virtual cameras and converts between world, viewport and
 * screen space. In each step `CameraDirector` chooses a virtual camera, lets it track its targets,
 * then blends the main camera from where it stood at the last hand-over. The conversions, the rays
 * and the projection matrix share `HalfExtent`, half the view's size at a given distance, so that
 * picking agrees with what is drawn.
 */
#include "platform/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/roster.h"
#include "engine/system.h"
#include "platform/fields.h"
#include "platform/scenes.h"
#include "platform/time.h"

namespace engine {

/// Takes the main camera to the live virtual one.
class CameraDirector : public System {
public:
    CameraDirector() : System(Phase::Cameras) {}

    void Step() override {
        const Ref<VirtualCamera> chosen = Choose();
        const Ref<Camera> camera = chosen ? Camera::Main() : nullptr;
        if (!camera) {
            // Forgetting the live camera makes the next one chosen count as new, so it snaps to
            // its target and is handed over afresh.
            live = nullptr;
            return;
        }
        // Must come before `HandOver`, which changes `live` and measures the distance to where the
        // new camera now stands.
        chosen->Track(chosen != live);
        if (chosen != live || camera != directed) HandOver(*camera, *chosen);
        Place(*camera, *chosen);
    }

    Roster<VirtualCamera> candidates;
    Ref<VirtualCamera> live;

private:
    VirtualCamera* Choose() const {
        VirtualCamera* best = nullptr;
        for (VirtualCamera* candidate : candidates.Members()) {
            // On equal priority the later candidate in the roster wins.
            if (!best || candidate->priority >= best->priority) best = candidate;
        }
        return best;
    }

    void HandOver(Camera& camera, VirtualCamera& next) {
        startPosition = camera.Owner().Position();
        startRotation = camera.Owner().Rotation();
        startFieldOfView = camera.fieldOfView;
        // A blend needs this camera to have been under direction already and the goal to be within
        // `longestBlend`; otherwise the view cuts.
        const bool glides =
            directed.Pointer() == &camera && glm::distance(startPosition, next.Owner().Position()) <= next.longestBlend;
        // Starting with the whole blend time already elapsed makes `Place` arrive at once.
        elapsed = glides ? 0 : next.blendSeconds;
        directed = camera;
        live = next;
    }

    void Place(Camera& camera, const VirtualCamera& goal) {
        elapsed += Time::RealDelta();
        // At 0.5 s into a 2 s blend the curve is read at 0.25. A blend of zero seconds never
        // reaches the division.
        const float t = elapsed < goal.blendSeconds ? Eased(goal.blendEase, elapsed / goal.blendSeconds) : 1;
        const Vec3 position = goal.Owner().Position();
        const Quat rotation = goal.Owner().Rotation();
        // The goal is read anew in each step, so a moving one is still met. At the end its exact
        // values are used, free of interpolation rounding.
        camera.Owner().SetPosition(t == 1 ? position : LerpUnclamped(startPosition, position, t));
        camera.Owner().SetRotation(t == 1 ? rotation : LerpUnclamped(startRotation, rotation, t));
        if (goal.fieldOfView) camera.fieldOfView = Lerp(startFieldOfView, *goal.fieldOfView, t);
    }

    Ref<Camera> directed;
    Vec3 startPosition;
    Quat startRotation;
    float startFieldOfView = 0;
    float elapsed = 0;
};

}  // namespace engine

namespace platform {
namespace {

constexpr float NARROWEST = 9.0f / 21;
constexpr float WIDEST = 3.0f / 4;

struct ViewportState {
    Vec2 size{540, 960};
};

}  // namespace

Vec2 Viewport::Size() { return RunState<ViewportState>().size; }

// At least one pixel each way, since the conversions divide by the size.
void Viewport::SetSize(Vec2 pixels) { RunState<ViewportState>().size = glm::max(pixels, Vec2(1)); }

Area Viewport::FitInto(Vec2 windowSize) {
    // The width may be at most 3/4 of the height, the height at most 21/9 of the width. A 1920 by
    // 1080 window gives an area of 810 by 1080 whose corner is at (555, 0).
    const Vec2 largest = glm::round(Vec2(windowSize.y * WIDEST, windowSize.x / NARROWEST));
    const Vec2 size = glm::max(glm::min(windowSize, largest), Vec2(1));
    const Vec2 corner = glm::floor((windowSize - size) * 0.5f);
    return {corner, corner + size};
}

void Camera::Describe(Fields& f) {
    f("fieldOfView", fieldOfView).Above(0).AtMost(170);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize).Above(0);
    f("nearPlane", nearPlane).Above(0);
    // Read after the near plane, whose value is its lower bound.
    f("farPlane", farPlane).Above(nearPlane);
    f("layers", layers);
    f("background", background);
    f("overlay", overlay);
    f("stack", stack);
    f("keepsDepth", keepsDepth);
}

Ref<Camera> Camera::Main() {
    static Ref<Camera> main;
    const auto qualifies = [](Ref<Camera> camera) { return camera && camera->IsRunning() && !camera->overlay; };
    // The camera found earlier stays the main one while it runs and is no overlay, even if another
    // is switched on later.
    if (qualifies(main)) return main;
    // Searched for rather than enrolled, so that creation steps that run before the camera's own find it too.
    const auto cameras = Scenes::FindAll<Camera>();
    const auto found = std::ranges::find_if(cameras, qualifies);
    main = found == cameras.end() ? nullptr : *found;
    return main;
}

Vec2 Camera::HalfExtent(float distance) const {
    const Vec2 size = Viewport::Size();
    // `orthographicSize` is half the height: 5 on a 540 by 960 viewport gives (2.8125, 5),
    // whatever the distance.
    if (orthographic) return size * (orthographicSize / size.y);
    // Like the canvas, a screen wider than 9:16 shows more at the sides, not less at the ends.
    const float framedWidth = std::min(size.x, size.y * 9 / 16);
    // The field of view spans the framed width. At 810 by 1080 that is 607.5 pixels, so the view
    // shows 4/3 of it across.
    return size * (distance * std::tan(fieldOfView * RADIANS_PER_DEGREE / 2) / framedWidth);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Inverse(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 half = HalfExtent(local.z);
    // In perspective the view has no width level with the camera, so the centre stands in for a
    // division by zero.
    if (half.x == 0) return {0.5f, 0.5f, local.z};
    // The third value is the depth along the view. Behind a perspective camera it is negative and
    // the other two come out mirrored, so callers should look at it first.
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local{(Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z};
    return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::ScreenToViewport(Vec3 point) const { return point / Vec3(Viewport::Size(), 1); }
Vec3 Camera::ViewportToScreen(Vec3 point) const { return point * Vec3(Viewport::Size(), 1); }
Vec3 Camera::WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
Ray Camera::ScreenRay(Vec2 screenPoint) const { return ViewportRay(screenPoint / Viewport::Size()); }

Ray Camera::ViewportRay(Vec2 viewportPoint) const {
    // Aiming from the near to the far plane serves both projections; orthographic rays come out
    // parallel.
    const Vec3 origin = ViewportToWorld({viewportPoint, nearPlane});
    return {origin, Normalized(ViewportToWorld({viewportPoint, farPlane}) - origin)};
}

Mat4 Camera::WorldToClip() const {
    // A frustum is given by its extents at the near plane.
    const Vec2 half = HalfExtent(nearPlane);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    // A scale of one keeps the owner's own scale out of the view.
    return projection * glm::inverse(Placement(Owner().Position(), Owner().Rotation(), Vec3(1)));
}

void VirtualCamera::Describe(Fields& f) {
    f("priority", priority);
    f("follow", follow).Optional();
    f("followOffset", followOffset);
    f("lookAt", lookAt).Optional();
    f("lookOffset", lookOffset);
    f("damping", damping).AtLeast(0);
    f("fieldOfView", fieldOfView);
    f("blendSeconds", blendSeconds).AtLeast(0);
    f("blendEase", blendEase);
    f("longestBlend", longestBlend).AtLeast(0);
}

bool VirtualCamera::IsLive() const { return RunState<engine::CameraDirector>().live.Pointer() == this; }
void VirtualCamera::Enabled() { RunState<engine::CameraDirector>().candidates.Add(this); }
void VirtualCamera::Disabled() { RunState<engine::CameraDirector>().candidates.Remove(this); }

void VirtualCamera::Track(bool snap) {
    if (follow) {
        // Exponential easing covers the same share over a given time at any frame rate. With a
        // damping of 0.5 and a delta of 0.1 it is about 0.18; zero damping is caught before the
        // division.
        const float share = snap || damping == 0 ? 1 : 1 - std::exp(-Time::RealDelta() / damping);
        Owner().SetPosition(Lerp(Owner().Position(), follow->Position() + followOffset, share));
    }
    // Follows the move, since the direction depends on where the camera now stands.
    if (lookAt) Owner().LookAt(lookAt->Position() + lookOffset);
}

}  // namespace platform
