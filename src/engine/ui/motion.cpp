/*
 * Moves the interface: panels whose parts enter and leave, objects that keep swaying, and tweens
 * of common properties. `PanelAnimator` notes each part's scale and alpha at rest in `Loaded`, and
 * later works out every pose from those. Offsets in `Show`, and all of `IdleMotion`, are instead
 * added as the change since the last step, so other code can move the same object meanwhile.
 */
#include <algorithm>

#include "platform/fields.h"
#include "platform/time.h"
#include "platform/ui_motion.h"

namespace platform {

namespace {

/// Null for an object that has nothing to fade.
float* AlphaOf(const Object& object) {
    // With both on one object, the group is the one that fades.
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) return &group->alpha;
    const Ref<Graphic> graphic = object.Get<Graphic>();
    return graphic ? &graphic->color.a : nullptr;
}

/// `presence` is 0 when the part is out and 1 at rest, and may overshoot.
void Show(PanelAnimator::Part& part, float presence, float opacity) {
    if (!part.object) return;
    Object& object = *part.object;
    // Unclamped so that an overshoot shows: from a scale of 0.5, a presence of 1.1 gives 1.05. A
    // part with scale 1 keeps whatever scale it has.
    if (part.scale != 1) object.SetLocalScale(part.restScale * LerpUnclamped(part.scale, 1.0f, presence));
    const Vec2 shift = part.offset * (1 - presence);
    // Only the difference from the shift already applied is added, which leaves moves made by
    // others in place.
    if (shift != part.shift) object.SetLocalPosition(object.LocalPosition() + Vec3(shift - part.shift, 0));
    part.shift = shift;
    if (float* alpha = part.fade ? AlphaOf(object) : nullptr) *alpha = part.restAlpha * opacity;
}

}  // namespace

void PanelAnimator::Part::Describe(Fields& f) {
    f("object", object);
    f("scale", scale).AtLeast(0);
    f("offset", offset);
    f("fade", fade);
    f("delay", delay).AtLeast(0);
}

void PanelAnimator::Describe(Fields& f) {
    f("parts", parts);
    f("introSeconds", introSeconds).Above(0);
    f("outroSeconds", outroSeconds).Above(0);
    f("playOnEnable", playOnEnable);
    f("onIntroEnd", onIntroEnd);
    f("onOutroEnd", onOutroEnd);
}

void PanelAnimator::Expose(Methods& m) {
    m("PlayIntro", this, &PanelAnimator::Open);
    m("PlayOutro", this, &PanelAnimator::Close);
}

void PanelAnimator::PlayIntro(Action done) {
    // Stops the running animation first, so that two never drive the same parts.
    playing.Kill();
    closing = false;
    // Puts the parts in their starting pose at once, without waiting for the tween's first step.
    ShowIntroAt(0);
    // The range equals the duration and the ease is linear, so the tweened value is the seconds
    // played.
    playing = Tweens::Float(this, 0, IntroDuration(), IntroDuration(), [this](float seconds) { ShowIntroAt(seconds); });
    playing.SetEase(Ease::Linear).Unscaled().OnComplete([this, done = std::move(done)] {
        // Any delay is over at infinity, so each part ends at a progress of exactly 1.
        ShowIntroAt(INFINITY);
        onIntroEnd();
        if (done) done();
    });
}

void PanelAnimator::PlayOutro(Action done) {
    playing.Kill();
    closing = true;
    // Delays play no role here: all parts leave together.
    playing = Tweens::Float(this, 0, 1, outroSeconds, [this](float progress) { ShowOutroAt(progress); });
    playing.SetEase(Ease::Linear).Unscaled().OnComplete([this, done = std::move(done)] {
        // Cleared before the callbacks, which may start another animation or ask about the state.
        closing = false;
        onOutroEnd();
        if (done) done();
    });
}

float PanelAnimator::IntroDuration() const {
    // The last part to start decides: 0.3 seconds with delays of 0, 0.1 and 0.2 last 0.5. An empty
    // list has no largest element to read.
    return introSeconds + (parts.empty() ? 0 : std::ranges::max_element(parts, {}, &Part::delay)->delay);
}

void PanelAnimator::Loaded() {
    for (Part& part : parts) {
        if (!part.object) continue;
        part.restScale = part.object->LocalScale();
        if (!part.fade) continue;
        const float* alpha = AlphaOf(*part.object);
        // Fails at loading, as `Show` would otherwise skip the fade silently.
        if (!alpha) throw AssetError(part.object->name + " needs a CanvasGroup, Image or Label to fade");
        part.restAlpha = *alpha;
    }
}

void PanelAnimator::Enabled() {
    if (playOnEnable) PlayIntro();
}

void PanelAnimator::ShowIntroAt(float seconds) {
    for (Part& part : parts) {
        // Each part runs on its own clock: with a delay of 0.2 and an intro of 0.4 seconds, 0.3
        // seconds in is a progress of 0.25. Before its delay it stays at 0.
        const float progress = Clamp01((seconds - part.delay) / introSeconds);
        Show(part, Eased(Ease::OutBack, progress), Eased(Ease::OutQuart, progress));
    }
}

void PanelAnimator::ShowOutroAt(float progress) {
    for (Part& part : parts) Show(part, 1 - Eased(Ease::InCubic, progress), 1 - Eased(Ease::InQuad, progress));
}

void IdleMotion::Describe(Fields& f) {
    f("spin", spin);
    // The upper limit keeps the divisor in `Frame` at 0.1 or more.
    f("pulse", pulse).AtLeast(0).AtMost(0.9);
    f("rock", rock);
    f("bob", bob);
    f("period", period).Above(0);
}

void IdleMotion::Frame() {
    const float before = std::sin(2 * PI * phase);
    phase = Repeat(phase + Time::RealDelta() / period, 1);
    const float now = std::sin(2 * PI * phase);

    Object& object = Owner();
    // Divides out the last pulse and multiplies in the new one: with a pulse of 0.1, going from
    // rest to the peak scales by 1.1, and the way back by 1 / 1.1.
    if (pulse != 0) object.SetLocalScale(object.LocalScale() * ((1 + pulse * now) / (1 + pulse * before)));
    if (bob != Vec2(0)) object.SetLocalPosition(object.LocalPosition() + Vec3(bob * (now - before), 0));
    if (const float turn = rock * (now - before) - spin * Time::RealDelta(); turn != 0) {
        // Normalized each time, since rounding errors would otherwise build up over many small
        // turns.
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * Euler(0, 0, turn)));
    }
}

namespace {

// The closures keep a reference to `field`, so it must live inside `target`: a tween counts as
// alive only while its target exists.
template <class T>
Tween TweenField(Ref<Tracked> target, T& field, T to, float duration) {
    return Tweens::To(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

}  // namespace

Tween Tweens::Fade(Ref<Graphic> graphic, float alpha, float duration) {
    return TweenField(graphic, graphic->color.a, alpha, duration);
}

Tween Tweens::Fade(Ref<CanvasGroup> group, float alpha, float duration) {
    return TweenField(group, group->alpha, alpha, duration);
}

Tween Tweens::Tint(Ref<Graphic> graphic, Color to, float duration) {
    return TweenField(graphic, graphic->color, to, duration);
}

Tween Tweens::Fill(Ref<Image> image, float amount, float duration) {
    return TweenField(image, image->fillAmount, amount, duration);
}

Tween Tweens::AnchoredMove(Ref<Rect> rect, Vec2 to, float duration) {
    // Goes through the rect's methods instead of a bound field, so the closures hold the `Ref`
    // itself.
    const auto get = [rect] { return rect->AnchoredPosition(); };
    return To(
        rect, get, [rect](Vec2 position) { rect->SetAnchoredPosition(position); }, to, duration);
}

}  // namespace platform
