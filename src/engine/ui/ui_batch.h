#pragma once

#include <array>
#include <vector>

#include "engine/render/gl.h"

namespace engine {

using namespace platform;

/// Gathers flat triangles, and draws each run of them that shares a brush in one call.
class UiBatch {
public:
    /// A software rasteriser pays for every line of a shader, so each kind of picture has its own.
    enum class Shader { Plain, Sprite, Effects, Text };

    struct Brush {
        Shader shader = Shader::Plain;
        const gl::Texture* texture = nullptr;
        Area clip;  // pixels
    };

    struct Corner {
        Vec2 point;
        Vec2 uv;
        Color color;
        /// `Effects`: half-widths from the gleam's middle, and greyness. `Text`: the edge's level, and its sharpness.
        Vec2 extra;
    };

    UiBatch();

    /// For the triangles that follow.
    void Use(const Brush& brush, const Mat4& newLocalToClip);
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
    /// In order around it.
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    /// Draws what has gathered.
    void Flush();

    /// Draws nothing with each shader, so that a software driver compiles them all at once and not in mid-play.
    void WarmUp(const gl::Texture& glyphs);

    static void ClipTo(Area pixels);

private:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        std::array<GLubyte, 4> color;  // premultiplied
        Vec2 extra;
    };

    struct Run {
        Brush brush;
        std::size_t first = 0, count = 0;
    };

    std::vector<gl::Program> programs;  // by `Shader`
    gl::Mesh mesh;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    Mat4 localToClip;
};

}  // namespace engine
