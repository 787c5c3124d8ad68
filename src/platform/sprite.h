#pragma once

#include <map>
#include <string>

#include "platform/asset.h"
#include "platform/math.h"

namespace platform {

class Model;
struct Source;

/// Distances inward from the sides of a rectangle. In a file: one number, `[x, y]` or `[left, top, right, bottom]`.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Sum() const { return Low() + High(); }
};
void Read(const Source& source, Edges& member);

/// A picture: an SVG file, one of those in other colours, or a portrait of a model. See docs/content.md.
class Sprite : public Asset {
public:
    void Describe(Fields& f) override;
    void Decode(std::string_view bytes) override;
    void Loaded() override;

    /// In canvas units.
    Vec2 Size() const { return size; }
    /// The rim that keeps its size when the picture is stretched.
    Edges Border() const { return border; }
    /// With its colours filled in. Empty for a portrait.
    const std::string& Svg() const { return svg; }

    /// Of a portrait.
    Ref<Model> model;
    Vec3 turn{12, 155, 0};

private:
    void FillInColors();

    Ref<Sprite> from;
    std::map<std::string, Color> swap;
    std::string drawing;  // as written
    std::string svg;
    Vec2 size{256};
    Edges border;
};

}  // namespace platform
