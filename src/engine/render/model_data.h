#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/shape.h"

namespace engine {

/// A record's entries in the order of its file.
template <class T>
struct InOrder : std::vector<std::pair<std::string, T>> {};

/// A colour, or the name of one of the model's own colours, written "$shirt".
struct Paint {
    Color color;
    std::string role;
};

/// A part as its file gives it.
struct Part {
    enum class Mirror { none, x, z, xz };

    struct Repetition {
        void Describe(Fields& f);

        int count = 1;
        Vec3 step, turn;
    };

    void Describe(Fields& f);

    std::optional<Shape> shape;
    Ref<Model> model;
    std::map<std::string, Paint> recolors;  // of `model`
    Paint paint;
    std::optional<Paint> topPaint;
    bool glows = false;
    bool castsShadow = true;
    Vec3 at, turn, scale{1};
    std::optional<Vec3> pivot;
    std::string parent;
    Mirror mirror = Mirror::none;
    std::vector<Repetition> repetitions;
};

/// One primitive of a finished model, after mirroring, repetition and inclusion.
struct Piece {
    Shape shape;
    Mat4 placement;
    Paint paint, topPaint;
    bool glows = false;
    bool castsShadow = true;
    int bone = 0;
};

struct ModelData {
    /// Makes the rest from these four. Throws when they do not fit together.
    void Assemble();
    /// Tighter than placing `bounds`, and slower.
    Bounds BoundsWhenPlaced(const Mat4& placement) const;

    std::map<std::string, Color> colors;
    InOrder<Part> parts;
    InOrder<Clip> clips;
    bool castsShadow = true;

    std::vector<Piece> pieces;
    std::vector<Bone> bones;
    std::map<std::string, int, std::less<>> boneOfPart;
    Bounds bounds;
    bool assembled = false;
};

inline constexpr std::size_t MOST_BONES = 64;

}  // namespace engine
