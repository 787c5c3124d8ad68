#pragma once

#include <map>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Shadows as flat polygons on the ground: the outline of each large piece of a model, as the sun sees it. That costs
/// a fraction of a shadow map, and an outline is worked out again only when its caster moves.
class CastShadows {
public:
    /// They overlap, so each pixel must be darkened only once.
    const std::vector<DrawList::Corner>& Triangles(const DrawList& list);

private:
    using Cloud = std::vector<Vec3>;

    struct Shadow {
        const Model* model = nullptr;
        Mat4 placement;
        std::vector<Vec2> corners;
    };

    const std::vector<Cloud>& CloudsOf(const Model& model);
    Shadow Cast(const DrawList::Caster& caster);

    Lighting lighting;
    std::map<const Model*, std::vector<Cloud>> clouds;
    std::map<Handle, Shadow> shadows;
    std::vector<DrawList::Corner> triangles;
};

}  // namespace engine
