#pragma once

#include <vector>

#include "platform/tween.h"
#include "platform/ui_graphics.h"

namespace platform {

/// Brings the parts of a screen or popup in and out, in real time. Nothing below it can be pressed during the outro.
class PanelAnimator : public Component {
public:
    /// One object, and how it looks when it is out.
    struct Part {
        void Describe(Fields& f);

        Ref<Object> object;
        float scale = 1;
        Vec2 offset;
        /// Through its canvas group, or else its graphic.
        bool fade = false;
        float delay = 0;  // of the intro, in seconds

        Vec3 restScale;
        float restAlpha = 1;
        Vec2 shift;  // the part of `offset` that is applied
    };

    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// Starting one ends the other, without its calls.
    void PlayIntro(Action done = {});
    void PlayOutro(Action done = {});
    float IntroDuration() const;
    float OutroDuration() const { return outroSeconds; }
    bool IsClosing() const { return closing; }

    BindableEvent<> onIntroEnd, onOutroEnd;

private:
    void Loaded() override;
    void Enabled() override;
    void Open() { PlayIntro(); }
    void Close() { PlayOutro(); }
    void ShowIntroAt(float seconds);
    void ShowOutroAt(float progress);

    std::vector<Part> parts;
    float introSeconds = 0.32f;
    float outroSeconds = 0.18f;
    bool playOnEnable = true;
    bool closing = false;
    Tween playing;
};

/// Keeps an ornament alive, in real time. Give it an object that nothing else moves.
class IdleMotion : public Component {
public:
    void Describe(Fields& f) override;

    float spin = 0;   // degrees a second, clockwise
    float pulse = 0;  // share of its scale
    float rock = 0;   // degrees each way
    Vec2 bob;         // canvas units each way
    float period = 1.2f;

private:
    void Frame() override;

    float phase = 0;
};

/// The target of each is the component that it is given.
namespace Tweens {

Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color to, float duration);
Tween Fill(Ref<Image> image, float amount, float duration);
Tween AnchoredMove(Ref<Rect> rect, Vec2 to, float duration);

}  // namespace Tweens

}  // namespace platform
