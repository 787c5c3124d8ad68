#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/rendering.h"

namespace platform {
class Camera;
}

namespace engine {

using namespace platform;

/// What a picture shows, and from where.
struct View {
    static View Of(const Camera& camera);
    /// Along the z axis, with `box` filling the picture.
    static View Straight(const Bounds& box, Vec2 pixels);
    View(const Mat4& worldToClip, Quat rotation, Vec2 pixels);

    bool Sees(const Bounds& bounds) const;
    float PixelsPerMetre(Vec3 point) const;

    Mat4 worldToClip;
    Vec3 right, up, forward;
    Vec2 pixels;
    std::array<Vec4, 6> planes;
};

struct Lighting {
    /// That of the scene's `Light`.
    static Lighting OfScene();

    Vec3 toLight = glm::normalize(Vec3(-0.46f, 0.8f, -0.38f));
    Vec3 lit{1};
    Vec3 shade{0.73f, 0.73f, 0.88f};
    float shadowStrength = 0.24f;
    float shadowHeight = 0.16f;

    /// Where a point's shadow falls.
    Vec3 ShadowOf(Vec3 point) const;
};

/// How one copy of a model differs from the others in colour.
struct Finish {
    Color tint;
    Vec3 added;
    float glow = 0;
    const Sprite* texture = nullptr;
    float tiling = 1;

    /// Washes the colours toward another.
    void Flash(Color color, float amount);
};

/// The small pictures that need no file.
enum class Stamp { Disc, Glow, Shadow, Ring, Square, Star, Spark, Solid };

/// What a run of blended, unlit triangles looks like.
struct SheetStyle {
    /// In the order of drawing.
    enum class Level { Ground, Air, Top };

    Stamp stamp = Stamp::Solid;
    const Sprite* sprite = nullptr;  // in place of the stamp
    Level level = Level::Air;

    bool operator==(const SheetStyle&) const = default;
};

using Bytes = std::array<std::uint8_t, 4>;
Bytes ToBytes(Color color);
/// An additive colour brightens what is behind it, and hides nothing.
Bytes Premultiplied(Color color, bool additive = false);

/// Everything that one view shows, as its renderers state it. It touches no graphics driver.
class DrawList {
public:
    struct Figure {
        const Model* model;
        int detail;
        Mat4 placement;
        Pose pose;
        Finish finish;
    };

    struct Caster {
        Handle owner;
        const Model* model;
        Mat4 placement;
    };

    struct Corner {
        Vec3 position;
        Vec2 uv;
        Bytes color;
    };

    struct Sheet {
        SheetStyle style;
        float distance;
        std::size_t first, count;  // of `corners`
    };

    DrawList(const View& view, const Lighting& lighting) : view(view), lighting(lighting) {}

    void AddModel(const Model& model, const Mat4& placement, const Pose& pose = {}, const Finish& finish = {});
    /// `owner` tells one caster from another, from frame to frame.
    void AddShadow(Handle owner, const Model& model, const Mat4& placement, const Bounds& bounds);

    /// The quads that follow belong to this sheet, which is sorted among the others as if it were at `place`.
    void BeginSheet(SheetStyle style, Vec3 place);
    /// In order around it.
    void AddQuad(const std::array<Corner, 4>& quad);
    void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Bytes color);

    /// Metres by which a mesh of that level of detail may stray from its shapes.
    static float Tolerance(int detail);

    View view;
    Lighting lighting;
    std::vector<Figure> figures;
    std::vector<Caster> casters;
    std::vector<Sheet> sheets;
    std::vector<Corner> corners;
};

}  // namespace engine
