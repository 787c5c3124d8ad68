#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

/// Draws a list's models, all the copies of one in a single call.
class ModelPass {
public:
    ModelPass();

    /// Sorts the list's figures for both.
    void DrawOpaque(DrawList& list);
    void DrawTranslucent(const DrawList& list);

private:
    /// The opaque triangles come first.
    struct Geometry {
        gl::Mesh mesh;
        std::size_t opaqueCorners, translucentCorners;
    };
    using Batch = std::span<const DrawList::Figure>;

    static Geometry Build(const Model& model, int detail);
    void DrawBatches(const DrawList& list, bool translucent);
    void Use(const DrawList& list, const DrawList::Figure& figure) const;
    void Draw(Batch batch, const gl::Mesh& mesh, std::size_t first, std::size_t count);
    void AddInstance(const DrawList::Figure& figure);

    gl::Program plain, textured;
    gl::Name instanceBuffer;
    std::map<std::pair<const Model*, int>, Geometry> geometries;
    std::vector<Vec4> instances;
    std::vector<Mat4> bones;
    std::size_t waitingCorners = 0;
};

}  // namespace engine
