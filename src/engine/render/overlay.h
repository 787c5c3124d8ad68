#pragma once

#include <functional>

#include "engine/render/gl.h"
#include "platform/rendering.h"

/// Where the 3D renderer and the UI meet.
namespace engine {

using namespace platform;

/// `RunState<Overlay>().draw` is called in every drawn frame, after the 3D view. The frame's target, of
/// `Viewport::Size()`, is bound, and the state is `gl::UseFlatState()`.
struct Overlay {
    std::function<void()> draw;
    /// Whether `draw` would cover every pixel, so that the 3D view need not be drawn.
    std::function<bool()> hidesWorld = [] { return false; };
};

/// Draws the running renderers on `root` and below it, of every layer, over what is in the target, seen straight along
/// the world's z axis. `shown` is the part of the world's xy plane that fills the target. The scissor is respected.
/// It returns in the flat state, with another program, mesh and texture bound.
void DrawRenderersInCanvas(const Object& root, Area shown, float alpha = 1);

/// A square portrait of a model on a clear background: premultiplied, the bottom row first, kept for the run.
/// `turn` is in Euler degrees; the default shows the front from a little above and to one side.
/// Like `DrawRenderersInCanvas`, it may be called in the middle of the UI's drawing.
const gl::Texture& ModelPortrait(const Model& model, int pixels = 256, Vec3 turn = {12, 155, 0});

}  // namespace engine
