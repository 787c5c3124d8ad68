/*
 * Reads a model's description into its data: named colours, parts and clips. Each part passes its
 * fields to ShapeReader, which turns at most one shape field and its modifiers into a Shape, and
 * then reads placement, paint and repetitions itself. Shapes of different kinds are brought to one
 * full size along x, y and z, which later steps can use alike. Nothing is built until Loaded,
 * which assembles the pieces from what was read.
 */
#include <algorithm>

#include "engine/render/model_data.h"
#include "platform/fields.h"

namespace engine {

void Read(const Source& source, Paint& paint) {
    paint = {};
    // Text such as "$wall" names the role "wall", to be looked up among the model's colours later;
    // anything else is read as a colour.
    if (source.value.text.starts_with('$')) {
        paint.role = source.value.text.substr(1);
    } else {
        platform::Read(source, paint.color);
    }
}

// Keeps the entries in the order of the source, pairing key i with value i. A value that is not a
// record leaves them as they were.
template <class T>
void Read(const Source& source, InOrder<T>& entries) {
    if (!source.Expect(Value::Kind::Record)) return;
    entries.resize(source.value.keys.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].first = source.value.keys[i];
        Read(source[i], entries[i].second);
    }
}

namespace {

using Kind = Shape::Kind;

/// Reads the one field of a part that names its shape.
class ShapeReader {
public:
    explicit ShapeReader(Fields& f) : f(f) {}

    std::optional<Shape> Read() {
        ReadSolid("box", Kind::Box);
        ReadSolid("sphere", Kind::Sphere);
        ReadSolid("dome", Kind::Dome);
        ReadSolid("roof", Kind::Roof);
        ReadRound("capsule", Kind::Capsule);
        ReadRound("cylinder", Kind::Cylinder);
        ReadRound("torus", Kind::Torus);
        // A cone is a cylinder that narrows to nothing. This is set before the modifiers are read,
        // so a "taper" field can still replace it.
        if (ReadRound("cone", Kind::Cylinder)) shape->taper = Vec2(0);
        if (const auto size = ReadSize<Vec2>("plane", Kind::Plane)) shape->size = {size->x, 0, size->y};
        if (const auto size = ReadSize<float>("disc", Kind::Disc)) shape->size = {*size, 0, *size};
        // The depth replaces the z size that ReadPoints derived from the width, which suits only a
        // lathe.
        if (ReadPoints("outline", Kind::Outline, 3)) f("depth", shape->size.z = 0.1f).Above(0);
        ReadPoints("lathe", Kind::Lathe, 2);
        if (shape) ReadModifiers();
        return shape;
    }

private:
    bool Begin(std::string_view name, Kind kind) {
        if (!f.Has(name)) return false;
        if (shape) f.Refuse(name, "is a second shape in one part");
        shape = Shape{kind};
        return true;
    }

    template <class Size>
    std::optional<Size> ReadSize(std::string_view name, Kind kind) {
        if (!Begin(name, kind)) return {};
        Size size(1);
        f(name, size);
        // Comparing with the clamped copy works for one number and for vectors: {1, 0, 1} becomes
        // {1, 0.001, 1}, differs, and is refused.
        if (glm::max(size, Size(0.001f)) != size) f.Refuse(name, "must be at least 0.001 each way");
        return size;
    }

    void ReadSolid(std::string_view name, Kind kind) {
        if (const auto size = ReadSize<Vec3>(name, kind)) shape->size = *size;
    }

    bool ReadRound(std::string_view name, Kind kind) {
        const auto size = ReadSize<Vec2>(name, kind);
        // The first number serves both x and z, the second is the height.
        if (size) shape->size = {size->x, size->y, size->x};
        return size.has_value();
    }

    bool ReadPoints(std::string_view name, Kind kind, int fewest) {
        if (!Begin(name, kind)) return false;
        f(name, shape->points).AtLeast(fewest);
        Vec2 reach;
        for (const Vec2& point : shape->points) reach = glm::max(reach, glm::abs(point));
        // The size is measured as if the points lay evenly about the origin: reaching 0.5 across
        // and 1 up gives {1, 2, 1}.
        shape->size = Vec3(reach, reach.x) * 2.0f;
        return true;
    }

    void ReadModifiers() {
        f("round", shape->round).AtLeast(0);
        f("taper", shape->taper);
        f("lean", shape->lean);
        // Zero stands for a field that was left out, so a number that is given must be at least 3.
        f("sides", shape->sides).AtLeast(f.Has("sides") ? 3 : 0).AtMost(64);
        if (shape->kind == Kind::Disc) f("hole", shape->hole).AtLeast(0);
    }

    Fields& f;
    std::optional<Shape> shape;
};

}  // namespace

void Part::Repetition::Describe(Fields& f) {
    f("count", count).AtLeast(1).AtMost(200);
    f("step", step);
    f("turn", turn);
}

void Part::Describe(Fields& f) {
    shape = ShapeReader(f).Read();
    f("model", model).Optional();
    f("colors", recolors);
    f("color", paint);
    f("colorTop", topPaint);
    f("glow", glows);
    f("shadow", castsShadow);
    f("at", at);
    f("turn", turn);
    f("scale", scale);
    f("pivot", pivot);
    f("parent", parent);
    f("mirror", mirror);
    f("repeat", repetitions).AtMost(3);
    // A zero on one axis would flatten the part and leave its placement without an inverse.
    if (scale.x * scale.y * scale.z == 0) f.Refuse("scale", "must not be 0");
    if (!f.Has("on")) return;
    if (f.Has("at")) f.Refuse("on", "cannot be given with \"at\"");
    // Takes the point that the part stands on, while "at" takes its middle. Both fill the same
    // field, hence the refusal above.
    f("on", at);
    // Lifts the middle by half the scaled height along the part's own up, so turn, scale and shape
    // must be read by now: height 2 at scale 1.5 rises by 1.5. Shapes made of points stay where
    // their points put them.
    if (shape && shape->points.empty()) at += Euler(turn) * UP * (shape->size.y * scale.y / 2);
}

}  // namespace engine

namespace platform {

Model::Model() : data(std::make_unique<engine::ModelData>()) {}
Model::~Model() = default;

void Model::Describe(Fields& f) {
    f("colors", data->colors);
    f("parts", data->parts).NotEmpty();
    f("clips", data->clips);
    // A model without clips casts a shadow unless told otherwise, so the clips have to be read
    // before this default is set.
    data->castsShadow = data->clips.empty();
    f("shadow", data->castsShadow);
}

void Model::Loaded() { data->Assemble(); }

Bounds Model::LocalBounds() const { return data->bounds; }

const engine::Clip* Model::FindClip(std::string_view name) const {
    // The result points into the model's own list, and is null when no clip has that name.
    const auto found = std::ranges::find_if(data->clips, [name](const auto& clip) { return clip.first == name; });
    return found == data->clips.end() ? nullptr : &found->second;
}

}  // namespace platform
