#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

void BindPicture(const Sprite& sprite);

/// Draws a list's sprites, lines, particles and shadows: blended, unlit, and far ones first.
class SheetPass {
public:
    SheetPass();

    void Draw(const DrawList& list, SheetStyle::Level level);
    /// Triangles without a picture, in whatever state is set.
    void DrawSolid(const std::vector<DrawList::Corner>& triangles, const Mat4& toClip);
    /// Copies a texture, whose bottom row comes first, onto the whole viewport.
    void Cover(const gl::Texture& texture, Area part, float alpha);

private:
    void DrawRun(const SheetStyle& style, const Mat4& toClip);
    void Submit(const gl::Program& program, const std::vector<DrawList::Corner>& triangles, const Mat4& toClip);

    gl::Program solid, textured;
    gl::Mesh mesh;
    std::vector<gl::Texture> stamps;
    std::vector<DrawList::Corner> run;
};

/// Two triangles that fill the viewport at that depth, for an identity matrix.
std::vector<DrawList::Corner> Backdrop(Bytes bottom, Bytes top, float depth, Area uv = {});

}  // namespace engine
