#pragma once

#include <map>
#include <optional>

#include "engine/render/cast_shadows.h"
#include "engine/render/model_pass.h"
#include "engine/render/sheet_pass.h"

namespace engine {

/// Turns the world into pictures. It is kept in `RunState`, and needs an OpenGL context from its first use on.
class Painter {
public:
    Painter();

    /// The 3D view and the UI over it, of `Viewport::Size()`.
    const gl::Target& DrawFrame();
    void DrawInCanvas(const Object& root, Area shown, float alpha);
    const gl::Texture& Portrait(const Model& model, int pixels, Vec3 turn);

private:
    void DrawWorld();
    /// Binds `smooth`, to draw in that much of it.
    void BeginCorner(Vec2 pixels, Color background);
    void Paint(DrawList& list, const Material* sky = nullptr);
    void PaintShadows(const std::vector<DrawList::Corner>& triangles, const View& view);
    void PaintSky(const Material& sky);
    /// Paints on a clear background in a corner of `smooth`, and leaves the result in that corner of `into`.
    void PaintInset(DrawList& list, const gl::Target& into);
    void KeepDepth();
    void WarmUp();
    void Reserve(Vec2 pixels);

    ModelPass models;
    SheetPass sheets;
    CastShadows shadows;
    std::optional<gl::Target> smooth;  // with several samples a pixel
    std::optional<gl::Target> frame, inset;
    std::optional<gl::Texture> depth;
    std::map<std::tuple<const Model*, int, float, float, float>, gl::Target> portraits;
};

}  // namespace engine
