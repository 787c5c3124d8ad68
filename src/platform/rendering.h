#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset.h"
#include "platform/component.h"

namespace engine {
class DrawList;
struct ModelData;
struct Clip;
}  // namespace engine

namespace platform {

class Sprite;

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    /// The box around this one once it is placed.
    Bounds Placed(const Mat4& placement) const;
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// Named values that shading reads; docs/content.md lists those that show. Any other is kept for whoever asks.
class Properties {
public:
    void Describe(Fields& f);

    bool Has(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = {}) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    Ref<Sprite> GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, Ref<Sprite> value);
    void CopyPropertiesFrom(const Properties& other) { *this = other; }

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<float> floats;
    Table<Color> colors;
    Table<Vec4> vectors;
    Table<Ref<Sprite>> textures;
};

enum class Shading { Toon, Unlit, Water, Sky };

/// Properties that several renderers share: a change shows on all of them.
class Material : public Asset, public Properties {
public:
    void Describe(Fields& f) override;

    Color MainColor() const { return GetColor("_BaseColor"); }
    void SetMainColor(Color color) { SetColor("_BaseColor", color); }

    Shading shading = Shading::Toon;
};

/// Coloured primitives in named rigid parts, and the clips that move them; see docs/content.md.
class Model : public Asset {
public:
    Model();
    ~Model() override;
    void Describe(Fields& f) override;
    void Loaded() override;

    /// At rest.
    Bounds LocalBounds() const;
    /// Null when there is none.
    const engine::Clip* FindClip(std::string_view name) const;
    const engine::ModelData& Data() const { return *data; }
    engine::ModelData& Data() { return *data; }

private:
    std::unique_ptr<engine::ModelData> data;
};

/// A moment of a model's clip, faded in over a moment of another. No clip is the model at rest.
struct Pose {
    struct Moment {
        const engine::Clip* clip = nullptr;
        float seconds = 0;
    };

    Moment current, previous;
    float weight = 1;  // of `current`
};

/// For a component on a renderer's object that wants to know when the main camera sees it, with or without a window.
class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    virtual void BecameVisible() {}
    virtual void BecameInvisible() {}
};

/// Something that is drawn while it is running: by the cameras that see its layer, or by the canvas that it is in.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    virtual void Draw(engine::DrawList& list) const = 0;
    /// Whether its bounds are in the main camera's view.
    bool IsVisible() const;

protected:
    void Enabled() override;
    void Disabled() override;
};

class ModelRenderer : public Renderer {
public:
    void Describe(Fields& f) override;
    Bounds WorldBounds() const override;
    void Draw(engine::DrawList& list) const override;

    Ref<Model> model;
    /// Optional.
    Ref<Material> material;
    /// This renderer's own, which hold over the material's: `properties.SetFloat("_DamageColorAmount", 1)`.
    Properties properties;
    /// Written by the object's `Animator` or `ClipPlayer`.
    Pose pose;
};

/// A picture in its object's xy plane, centred on it.
class SpriteRenderer : public Renderer {
public:
    enum class Facing { Object, Camera, Up };

    void Describe(Fields& f) override;
    Bounds WorldBounds() const override;
    void Draw(engine::DrawList& list) const override;

    Ref<Sprite> sprite;
    Color color;
    Vec2 size{1};
    Facing facing = Facing::Object;
    /// Nothing hides it.
    bool onTop = false;
};

/// A soft dark patch on the ground, level whatever its object's tilt.
class BlobShadow : public Renderer {
public:
    void Describe(Fields& f) override;
    Bounds WorldBounds() const override;
    void Draw(engine::DrawList& list) const override;

    Vec2 size{0.9f};
    float strength = 0.4f;
};

/// A ribbon through points of the world, turned to the camera.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& f) override;
    Bounds WorldBounds() const override;
    void Draw(engine::DrawList& list) const override;

    std::vector<Vec3> points;
    float width = 0.1f;
    float widthMultiplier = 1;
    Color color;
    /// At the last point, where they differ from the first.
    std::optional<float> endWidth;
    std::optional<Color> endColor;
};

/// A line through where its object has been, the newest point first. It starts anew when it is enabled.
class TrailRenderer : public LineRenderer {
public:
    void Describe(Fields& f) override;
    void Clear();

    float seconds = 0.3f;
    bool emitting = true;

private:
    void Enabled() override;
    void AfterFrame() override;

    std::vector<float> times;  // of each point
};

/// The sun, shining along its object's forward axis. The one enabled last counts; without one there is fair weather.
class Light : public Component {
public:
    void Describe(Fields& f) override;

    Color color;
    float intensity = 1;
    /// What is left of a colour on the side away from the light.
    Color shade{0.73f, 0.73f, 0.88f};
    float shadowStrength = 0.24f;
    /// The height at which cast shadows lie: just above the highest ground.
    float shadowHeight = 0.16f;

private:
    void Enabled() override;
    void Disabled() override;
};

/// A round glow that brightens what is behind it.
class Light2D : public Renderer {
public:
    void Describe(Fields& f) override;
    Bounds WorldBounds() const override;
    void Draw(engine::DrawList& list) const override;

    Color color;
    float intensity = 1;
    float radius = 1;
};

/// Fills the background from the material's "_Color3" at the bottom to "_Color1" at the top; where it lacks them, from
/// "_BottomColor" to "_TopColor".
class Sky : public Component {
public:
    void Describe(Fields& f) override;

    /// Of the sky enabled last. Empty when there is none.
    static Ref<Material> CurrentMaterial();

    Ref<Material> material;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace platform
