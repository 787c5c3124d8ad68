/*
 * Draws the figures of a `DrawList` as instanced batches, in an opaque and a translucent pass.
 * `DrawOpaque` sorts the figures by `BatchKey`, and `DrawTranslucent` relies on that order, so it
 * must come second on the same list. `DrawBatches` cuts the sorted figures into runs with equal
 * keys, builds a model's mesh when it first meets that model at that detail, and sets the state
 * the run shares. `Draw` then sends the run in portions that fit the uniform block, with whatever
 * may differ between figures held in the instance rows.
 */
#include "engine/render/model_pass.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>
#include <string>
#include <tuple>

#include "engine/render/buried_faces.h"
#include "engine/render/model_data.h"
#include "engine/render/sheet_pass.h"

namespace engine {
namespace {

// The array in the vertex shader has the same length, so the two must change together.
constexpr std::size_t INSTANCE_ROWS = 1024;  // the most that every driver allows in a block
constexpr std::size_t CORNERS_PER_HELPING = 60000;

// An instance is a tint, an added colour with its glow, and three rows for each bone.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec2 boneAndGlow;
layout(std140) uniform Instances { vec4 rows[1024]; };
uniform int rowsEach;
uniform mat4 worldToClip;
uniform vec3 toLight;
out vec4 color;
out float facing;
#ifdef TEXTURED
uniform float tiling;
out vec2 uv;
#endif
void main() {
    int first = gl_InstanceID * rowsEach;
    int bone = first + 2 + 3 * int(boneAndGlow.x * 255.0 + 0.5);
    mat3x4 place = mat3x4(rows[bone], rows[bone + 1], rows[bone + 2]);
    vec3 world = vec4(position, 1.0) * place;
    vec4 added = rows[first + 1];
    color = paint * rows[first] + vec4(added.rgb, 0.0);
    color.rgb *= color.a;
    facing = mix(dot(normalize(vec4(normal, 0.0) * place), toLight), 1.0, max(added.a, boneAndGlow.y));
    gl_Position = worldToClip * vec4(world, 1.0);
#ifdef TEXTURED
    uv = world.xz * tiling;
#endif
})";

// Two steps, from shade to half light to full light, with a little slope between so that round things stay round.
// A colour grows richer in the shade, where it would otherwise turn grey.
constexpr std::string_view FRAGMENT_SHADER = R"(
uniform vec3 shade;
uniform vec3 lit;
in vec4 color;
in float facing;
out vec4 result;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 uv;
#endif
void main() {
    float light = 0.45 * clamp((facing - 0.02) * 12.0, 0.0, 1.0) + 0.3 * clamp((facing - 0.52) * 12.0, 0.0, 1.0) +
                  0.25 * min(facing * 1.3, 1.0);
    vec3 richer = 1.0 - 0.6 * (max(color.r, max(color.g, color.b)) - color.rgb);
    result = vec4(color.rgb * mix(shade * richer, lit, light), color.a);
#ifdef TEXTURED
    result *= textureLod(picture, fract(uv), 0.0);
#endif
})";

// The bone and the glow travel as bytes and reach the shader as fractions of 255, which is why it
// multiplies by 255 and rounds to get the bone's number back.
struct Vertex {
    Vec3 position, normal;
    Bytes paint, boneAndGlow;
};

std::string Textured(std::string_view source) { return "#define TEXTURED\n" + std::string(source); }
// It must agree with what `AddInstance` pushes. A model with one bone takes 5 rows, so 204 figures
// fit in a block; one with 64 bones takes 194, so 5 fit.
std::size_t RowsEach(const Model& model) { return 2 + 3 * model.Data().bones.size(); }
// Mirroring along one axis makes the determinant negative and turns the triangles' winding round.
// Along two axes it cancels out: a scale of (-1, 1, -1) gives 1.
bool IsInsideOut(const Mat4& placement) { return glm::determinant(glm::mat3(placement)) < 0; }

bool IsOpaque(const Piece& piece) { return piece.paint.color.a >= 1 && piece.topPaint.color.a >= 1; }

/// Adds the piece's vertices, which are its hull's points in the same order.
Hull AddPiece(const Piece& piece, float tolerance, std::vector<Vertex>& vertices) {
    // The columns' lengths are the scales along the shape's own axes. The largest counts, so that
    // the most stretched axis still keeps to the tolerance.
    const glm::mat3 axes(piece.placement);
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    // Too small to be noticed at this detail: with a tolerance of 0.01, anything less than 0.03
    // across is left out. The empty hull still takes its place in the list, because `Build`
    // matches hulls to pieces by index.
    if (glm::length(piece.shape.size) * scale < tolerance * 3) return {};

    // The shape is cut up in its own space, before placing, so the tolerance is brought into that
    // space: 0.01 at a scale of 2 becomes 0.005.
    Surface surface = Tessellate(piece.shape, tolerance / scale);
    if (surface.corners.empty()) return {};
    // Taken before the piece is placed, so the blend from `paint` to `topPaint` follows the
    // shape's own height even when the piece lies on its side. These are copies, which the loop
    // below does not disturb when it overwrites the positions.
    const auto [lowest, highest] =
        std::ranges::minmax(surface.points, {}, [](auto& point) { return point.position.y; });
    // The inverse transpose keeps normals upright on their faces when the axes are scaled
    // unevenly.
    const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
    const Bytes boneAndGlow{static_cast<std::uint8_t>(piece.bone), static_cast<std::uint8_t>(piece.glows ? 255 : 0)};
    for (auto& [position, normal] : surface.points) {
        const float height = InverseLerp(lowest.position.y, highest.position.y, position.y);
        // Written back into the surface too, so that the hulls of all pieces share the model's
        // space when `DropBuriedFaces` gets them.
        position = piece.placement * Vec4(position, 1);
        vertices.push_back({position, Normalized(normalAxes * normal),
                            ToBytes(Lerp(piece.paint.color, piece.topPaint.color, height)), boneAndGlow});
    }
    // Reversing the whole list reverses the corners within every triangle, which undoes the
    // mirroring. `DrawBatches` then has only the figure's own placement to consider.
    if (IsInsideOut(piece.placement)) std::ranges::reverse(surface.corners);
    return {std::move(surface), piece.bone, IsOpaque(piece) && piece.shape.IsConvexSolid()};
}

/// Tall things first, so that the ground behind them is not painted only to be covered.
auto BatchKey(const DrawList::Figure& figure) {
    // Whatever is set once for a batch has to be in this key: the mesh, the range of corners, the
    // texture, the tiling and the front face. Tint, added colour, glow and pose are in the
    // instance rows and may differ within a batch.
    return std::tuple(-figure.model->Data().bounds.max.y, figure.model->GetHandle(), figure.detail,
                      figure.finish.tint.a < 1, figure.finish.texture, figure.finish.tiling,
                      IsInsideOut(figure.placement));
}

}  // namespace

ModelPass::ModelPass()
    : plain(VERTEX_SHADER, FRAGMENT_SHADER),
      textured(Textured(VERTEX_SHADER), Textured(FRAGMENT_SHADER)),
      instanceBuffer(glGenBuffers, glDeleteBuffers) {}

ModelPass::Geometry ModelPass::Build(const Model& model, int detail) {
    std::vector<Vertex> vertices;
    std::vector<Hull> hulls;
    const std::vector<Piece>& pieces = model.Data().pieces;
    hulls.reserve(pieces.size());
    for (const Piece& piece : pieces) hulls.push_back(AddPiece(piece, DrawList::Tolerance(detail), vertices));
    // The vertices are already laid out, so the offsets below hold only while each hull keeps its
    // points; corners alone may go.
    DropBuriedFaces(hulls);

    std::vector<GLuint> opaque, translucent;
    // `first` is where the hull's vertices begin. Hulls of 24, 0 and 8 points begin at 0, 24 and
    // 24.
    for (GLuint i = 0, first = 0; i < hulls.size(); first += hulls[i++].surface.points.size()) {
        std::vector<GLuint>& corners = IsOpaque(pieces[i]) ? opaque : translucent;
        for (const unsigned corner : hulls[i].surface.corners) corners.push_back(first + corner);
    }
    // The counts are read here, before the translucent corners are appended to `opaque`.
    Geometry geometry{gl::Mesh(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, paint)},
                                                {2, GL_UNSIGNED_BYTE, offsetof(Vertex, boneAndGlow)}}),
                      opaque.size(), translucent.size()};
    opaque.insert(opaque.end(), translucent.begin(), translucent.end());
    geometry.mesh.Upload(vertices.data(), vertices.size(), opaque);
    return geometry;
}

void ModelPass::DrawOpaque(DrawList& list) {
    // Stable, so figures with equal keys keep the order in which they were added.
    std::ranges::stable_sort(list.figures, {}, BatchKey);
    glDisable(GL_BLEND);
    DrawBatches(list, false);
    glEnable(GL_BLEND);
    gl::StartFilling();
    waitingCorners = 0;
}

void ModelPass::DrawTranslucent(const DrawList& list) { DrawBatches(list, true); }

void ModelPass::DrawBatches(const DrawList& list, bool translucent) {
    glEnable(GL_CULL_FACE);
    for (auto first = list.figures.begin(), end = first; first != list.figures.end(); first = end) {
        // The search needs the order that `DrawOpaque` made, with the very same key.
        end = std::ranges::upper_bound(first, list.figures.end(), BatchKey(*first), {}, BatchKey);
        const std::pair key(first->model, first->detail);
        if (!geometries.contains(key)) geometries.emplace(key, Build(*first->model, first->detail));
        const Geometry& geometry = geometries.at(key);

        // A see-through tint moves the whole figure to the translucent pass. With 12 opaque and 6
        // translucent corners, such a figure draws 0 to 18 there and nothing in the opaque pass;
        // any other draws 0 to 12, then 12 to 18.
        const std::size_t opaque = first->finish.tint.a < 1 ? 0 : geometry.opaqueCorners;
        const std::size_t count = translucent ? geometry.opaqueCorners + geometry.translucentCorners - opaque : opaque;
        if (count == 0) continue;
        Use(list, *first);
        glFrontFace(IsInsideOut(first->placement) ? GL_CCW : GL_CW);
        Draw({first, end}, geometry.mesh, translucent ? opaque : 0, count);
    }
    glDisable(GL_CULL_FACE);
}

// The first figure speaks for its batch, since the key makes the others agree on what is read
// here.
void ModelPass::Use(const DrawList& list, const DrawList::Figure& figure) const {
    const gl::Program& program = figure.finish.texture ? textured : plain;
    if (figure.finish.texture) BindPicture(*figure.finish.texture);
    program.Use();
    program.Set("rowsEach", static_cast<int>(RowsEach(*figure.model)));
    program.Set("worldToClip", list.view.worldToClip);
    program.Set("toLight", list.lighting.toLight);
    program.Set("shade", list.lighting.shade);
    program.Set("lit", list.lighting.lit);
    program.Set("tiling", figure.finish.tiling);
}

void ModelPass::Draw(Batch batch, const gl::Mesh& mesh, std::size_t first, std::size_t count) {
    const std::size_t most = INSTANCE_ROWS / RowsEach(*batch.front().model);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, instanceBuffer.Id());
    while (!batch.empty()) {
        const Batch some = batch.first(std::min(most, batch.size()));
        instances.clear();
        for (const DrawList::Figure& figure : some) AddInstance(figure);
        // Fresh storage for every portion lets the driver keep the old rows for draws still under
        // way instead of waiting for them. It has the full size of the shader's block, however few
        // rows are filled.
        glBufferData(GL_UNIFORM_BUFFER, INSTANCE_ROWS * sizeof(Vec4), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, std::ssize(instances) * GLsizeiptr{sizeof(Vec4)}, instances.data());
        mesh.DrawRange(first, count, static_cast<int>(some.size()));
        batch = batch.subspan(some.size());
        // The count runs on across batches and into the translucent pass. 3600 corners for 20
        // figures make 72000, enough to start the filling at once.
        waitingCorners += count * some.size();
        if (waitingCorners < CORNERS_PER_HELPING) continue;
        gl::StartFilling();
        waitingCorners = 0;
    }
}

void ModelPass::AddInstance(const DrawList::Figure& figure) {
    const Finish& finish = figure.finish;
    instances.emplace_back(finish.tint.r, finish.tint.g, finish.tint.b, finish.tint.a);
    instances.emplace_back(finish.added, finish.glow);
    PlaceBones(figure.model->Data().bones, figure.pose, figure.placement, bones);
    for (const Mat4& bone : bones) {
        // The fourth row of such a placement is 0, 0, 0, 1, so it is not sent. The shader
        // multiplies with the vector on the left, which takes its dot product with each row.
        for (int row = 0; row < 3; ++row) instances.push_back(glm::row(bone, row));
    }
}

}  // namespace engine
