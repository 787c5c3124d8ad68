/*
 * Collects triangles in clip space and draws them in the order they came, one draw call for each
 * run with the same brush. `Use` opens a run or continues the last, the `Add` methods fill it, and
 * `Flush` uploads all vertices at once, draws the runs and empties the batch. `Use` must come
 * before the first triangle, also after a `Flush`.
 */
#include "engine/ui/ui_batch.h"

#include <string>

#include "engine/render/draw_list.h"

namespace engine {

namespace {

// Depth is set to 0 so that the near and far planes cut nothing off, while w is kept for
// perspective.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aExtra;
out vec2 uv;
out vec4 color;
out vec2 extra;
void main() {
    gl_Position = vec4(aPosition.xy, 0.0, aPosition.w);
    uv = aUv;
    color = aColor;
    extra = aExtra;
})";

constexpr std::string_view FRAGMENT_HEAD = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
in vec2 extra;
out vec4 result;
void main() {)";

// In the order of `Shader`, whose value picks the program. Each body closes the `main` that
// `FRAGMENT_HEAD` opens. The gleam is full up to 0.75 half-widths from its middle and gone at 1; a
// text's edge is half covered where the texel equals `extra.x`.
constexpr std::string_view FRAGMENT_BODIES[] = {
    "result = color; }",
    "result = texture(picture, uv) * color; }",
    R"(vec4 texel = texture(picture, uv);
       vec3 shade = mix(texel.rgb, dot(texel.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.93, 0.96, 1.04), extra.y);
       float gleam = 0.5 * clamp(4.0 - 4.0 * abs(extra.x), 0.0, 1.0) * shade.g;
       result = vec4(mix(shade, vec3(texel.a), gleam), texel.a) * color; })",
    "result = color * clamp((texture(picture, uv).r - extra.x) * extra.y + 0.5, 0.0, 1.0); }",
};

bool operator==(const UiBatch::Brush& a, const UiBatch::Brush& b) {
    return a.shader == b.shader && a.texture == b.texture && a.clip.min == b.clip.min && a.clip.max == b.clip.max;
}

}  // namespace

UiBatch::UiBatch()
    : mesh(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                            {2, GL_FLOAT, offsetof(Vertex, uv)},
                            {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                            {2, GL_FLOAT, offsetof(Vertex, extra)}}) {
    for (std::string_view body : FRAGMENT_BODIES)
        programs.emplace_back(VERTEX_SHADER, std::string(FRAGMENT_HEAD).append(body));
}

// The matrix is no part of the brush: corners are transformed as they are added, so differently
// placed pictures can share a run. The brush's texture is held by pointer and must live until
// `Flush`.
void UiBatch::Use(const Brush& brush, const Mat4& newLocalToClip) {
    localToClip = newLocalToClip;
    // Only the last run is compared, as joining an earlier one would change what lies on top.
    if (runs.empty() || !(runs.back().brush == brush)) runs.push_back({brush, vertices.size()});
}

void UiBatch::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
    for (const Corner* corner : {&a, &b, &c}) {
        vertices.push_back(
            {localToClip * Vec4(corner->point, 0, 1), corner->uv, Premultiplied(corner->color), corner->extra});
    }
    runs.back().count += 3;
}

void UiBatch::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void UiBatch::Flush() {
    if (!vertices.empty()) mesh.Upload(vertices.data(), vertices.size());
    for (const Run& run : runs) {
        // A brush may have been set without any triangle after it.
        if (run.count == 0) continue;
        programs[static_cast<int>(run.brush.shader)].Use();
        if (run.brush.texture) run.brush.texture->Bind();
        ClipTo(run.brush.clip);
        mesh.DrawRange(run.first, run.count);
    }
    vertices.clear();
    runs.clear();
}

void UiBatch::WarmUp(const gl::Texture& glyphs) {
    const gl::Texture sprite(3, 3);
    const auto clearAt = [](float x, float y) { return Corner{{x, y}, {}, {0, 0, 0, 0}}; };
    for (const Shader shader : {Shader::Plain, Shader::Sprite, Shader::Effects, Shader::Text}) {
        Use({shader, shader == Shader::Text ? &glyphs : &sprite, {Vec2(0), Vec2(1)}}, Mat4(1));
        AddTriangle(clearAt(-1, -1), clearAt(1, -1), clearAt(-1, 1));
    }
    // Must happen here, while the local texture still exists.
    Flush();
}

void UiBatch::ClipTo(Area pixels) {
    // The edges are rounded, not the size, so that neighbours meet: 0 to 10.4 and 10.4 to 20.8
    // become 0 to 10 and 10 to 21.
    const int left = RoundToInt(pixels.min.x), bottom = RoundToInt(pixels.min.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, RoundToInt(pixels.max.x) - left, RoundToInt(pixels.max.y) - bottom);
}

}  // namespace engine
