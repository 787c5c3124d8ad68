#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/sprite.h"
#include "platform/ui_canvas.h"

namespace engine {
struct TextBlock;
}

namespace platform {

/// A place in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
/// As shares from the bottom left.
Vec2 SharesOf(Align align);

/// Something that a canvas draws in its object's `Rect`.
class Graphic : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Rect> GetRect() const;
    void SetAlpha(float alpha) { color.a = alpha; }

    Color color;
    /// Whether the pointer stops at it. In a file it is on by default where the object has a `PointerListener`.
    bool hit = false;

protected:
    void Loaded() override;

private:
    mutable Ref<Rect> rect;
    bool hitIsGiven = false;
};

/// A sprite, or without one a plain colour. A sprite that has a border is stretched in nine slices.
class Image : public Graphic {
public:
    /// Where the shown part begins. The radial ones begin at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    void Describe(Fields& f) override;

    /// "_Opacity" multiplies the alpha; any other name is only kept.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;

    Ref<Sprite> sprite;
    /// Shown in its place; see `Control`.
    Ref<Sprite> stateSprite;
    /// Of a sprite without a border.
    bool keepAspect = true;
    float borderScale = 1;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    /// Drains the colour.
    bool grey = false;

private:
    std::map<std::string, float, std::less<>> floats;
};

/// UTF-8 text, Latin and Chinese. `<color=#rrggbb>` or `<color=name>` to `</color>` colours a part of it.
class Label : public Graphic {
public:
    /// Which side of the rectangle follows the text.
    enum class Fit { None, Width, Height };

    void Describe(Fields& f) override;

    /// In canvas units, after wrapping and shrinking.
    Vec2 TextSize() const;
    /// `size`, or less when the text had to shrink.
    float ShownSize() const;
    const engine::TextBlock& Block() const;
    /// Applies `fit` now, rather than at the end of the frame.
    void FitRect();

    std::string text;
    float size = 48;
    Align align = Align::Center;
    bool wrap = false;
    /// Text that would overflow the rectangle is made smaller.
    bool shrink = true;
    Fit fit = Fit::None;
    Color outlineColor{0.137f, 0.165f, 0.302f};
    /// Shares of the size: the outline's width, at most 0.16, and how far it drops below the text.
    float outline = 0;
    float shadow = 0;

private:
    void Enabled() override;
    void Disabled() override;

    mutable std::shared_ptr<engine::TextBlock> block;
};

/// Cuts a rounded hole in its object's plain `Image`, over another element. The pointer goes through the hole.
class Spotlight : public Component {
public:
    void Describe(Fields& f) override;

    /// In this object's space. None without an active target.
    std::optional<Area> Hole() const;

    Ref<Rect> target;
    float padding = 16;
    float radius = 48;
};

/// A gleam that sweeps over its object's `Image` while it is on, in real time.
class Shine : public Component {
public:
    void Describe(Fields& f) override;

    float sweepSeconds = 0.7f;
    float pauseSeconds = 1.8f;
};

}  // namespace platform
