/*
 * Shortens numbers for labels and animates interface objects. The pop-ins share PopIn(), which
 * sets the hidden starting state and returns the fade so that a callback can be hung on its end.
 * The bumps share Punch() in game time and SoftPunch() in real time, after clearing the tweens
 * already on the object. Apart from the counting routine, which runs over many frames, the
 * functions start their tweens and return at once.
 */
#include "kit/ui/ui_utils.h"

#include <fmt/core.h>

#include "kit/ui/ui_button.h"
#include "platform/number_text.h"
#include "platform/time.h"
#include "platform/ui_motion.h"

namespace TRAMELGameKit {

namespace {

constexpr float POP_SECONDS = 0.25f;
constexpr float TEXT_POP_SECONDS = 0.3f;
constexpr float BUTTON_OVERSHOOT = 2;
constexpr double PAST_SUFFIXES = 1e20;  // from here on the digits before "Q" would outgrow any label

enum class Clock { Game, Real };

std::string Abbreviated(float number, float unit, std::string_view suffix) {
    // Halves go to the even neighbour in the default rounding mode: 12500 gives 12.5 and "12k",
    // 13500 gives 13.5 and "14k".
    return fmt::format("{:.0f}{}", std::nearbyint(number / unit), suffix);
}

/// Such as "3.4e38".
std::string Scientific(double number) {
    std::string text = fmt::format("{:.1e}", number);
    std::erase(text, '+');
    return text;
}

/// A rewound tween is only paused, and would be kept for as long as its object.
void RewindAndDrop(Ref<Object> object) {
    // Has to come before the kill: a killed tween can no longer be rewound, and the object would
    // be left at a scale halfway through a punch.
    Tweens::RewindAll(object);
    Tweens::KillAll(object);
}

void Punch(Ref<Object> object, float amplitude, float seconds, int loops) {
    Tweens::PunchScale(object, Vec3(amplitude), seconds).SetLoops(loops);
}

void SoftPunch(Ref<Object> object, Vec3 punch, float seconds, int loops) {
    Tweens::PunchScale(object, punch, seconds, 0, 0).SetLoops(loops).Unscaled();
}

// The two overloads let PopIn() fade images and labels as well as canvas groups.
void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
void SetAlpha(CanvasGroup& group, float alpha) { group.alpha = alpha; }

/// Activates, grows and fades in; returns the fade.
template <class Faded>
Tween PopIn(Ref<Faded> faded, float overshoot, float seconds, Clock clock) {
    Object& object = faded->Owner();
    object.SetActive(true);
    // Scale and alpha are zeroed in the same call as the activation, so the object does not flash
    // at full size. It grows to 1, whatever its scale was before.
    object.SetLocalScale(0);
    Tweens::Scale(object, 1, seconds).SetEase(Ease::OutBack, overshoot).Unscaled(clock == Clock::Real);
    SetAlpha(*faded, 0);
    return Tweens::Fade(faded, 1, seconds).Unscaled(clock == Clock::Real);
}

}  // namespace

std::string UIUtils::KiloFormat(int num) {
    // The limits themselves belong to the tier below: 10,000,000 gives "10000k" and 10,000,001
    // gives "10M". Negative numbers pass both tests and are written in full.
    if (num > 10'000'000) return Abbreviated(static_cast<float>(num), 1e6f, "M");
    if (num > 10'000) return Abbreviated(static_cast<float>(num), 1e3f, "k");
    return NumberText(num);
}

std::string UIUtils::KiloFormat(double num) {
    struct Tier {
        double above;
        float unit;
        std::string_view suffix;
    };
    // Must stay in falling order, as the first match wins: 2.5e7 is also above the "k" limit, but
    // meets "M" first and gives "25M". Each tier starts at ten of its units, so at least two
    // digits are shown.
    constexpr Tier TIERS[] = {
        {1e16, 1e15f, "Q"}, {1e13, 1e12f, "T"}, {1e10, 1e9f, "B"}, {1e7, 1e6f, "M"}, {1e4, 1e3f, "k"}};
    // Tested before the table, whose first tier has no upper limit.
    if (num > PAST_SUFFIXES) return Scientific(num);
    for (const Tier& tier : TIERS) {
        if (num > tier.above) return Abbreviated(ToFloat(num), tier.unit, tier.suffix);
    }
    return NumberText(num);
}

void UIUtils::Bump(Ref<Object> transform, float punchAmplitude, float punchFrenquency, int loopCount) {
    // Nothing is rewound here, unlike in the other bumps.
    Tweens::KillAll(transform);
    Punch(transform, punchAmplitude, punchFrenquency, loopCount);
}

void UIUtils::BumpImage(Ref<Image> img, float punchAmplitude, float punchFrenquency, int loopCount) {
    RewindAndDrop(img->Owner());
    Punch(img->Owner(), punchAmplitude, punchFrenquency, loopCount);
}

void UIUtils::BumpText(Ref<Object> transform, float punchAmplitude, float punchFrenquency, int loopsCount) {
    RewindAndDrop(transform);
    // Read after the rewind, so it is the resting scale and not one from the middle of a punch. At
    // scale 2, an amplitude of 0.1 punches by 0.2; the label's overload takes the amplitude as it
    // is.
    SoftPunch(transform, transform->LocalScale() * punchAmplitude, punchFrenquency, loopsCount);
}

void UIUtils::BumpText(Ref<Label> text, float punchAmplitude, float punchFrenquency, int loopsCount) {
    RewindAndDrop(text->Owner());
    SoftPunch(text->Owner(), Vec3(punchAmplitude), punchFrenquency, loopsCount);
}

void UIUtils::DisplayButton(Ref<UIButton> button) {
    // Enabling writes the image's colour, so it goes before the pop-in, which then sets the alpha
    // to 0.
    button->Enable(true);
    DisplayButton(button, {});
}

void UIUtils::DisplayButton(Ref<UIButton> button, Action callback) {
    PopIn(button->Get<Image>(), BUTTON_OVERSHOOT, POP_SECONDS, Clock::Game).OnComplete(std::move(callback));
}

void UIUtils::DisplayImage(Ref<Image> img, float overShoot) { PopIn(img, overShoot, POP_SECONDS, Clock::Game); }

void UIUtils::DisplayCanvasGroup(Ref<CanvasGroup> group, float overShoot) {
    PopIn(group, overShoot, POP_SECONDS, Clock::Real);
}

void UIUtils::DisplayTextWithBump(Ref<Label> text, float overShoot) {
    PopIn(text, overShoot, TEXT_POP_SECONDS, Clock::Real);
}

void UIUtils::DisplayTextWithBump(Ref<Label> text, Action callback, float overShoot) {
    PopIn(text, overShoot, POP_SECONDS, Clock::Real).OnComplete(std::move(callback));
}

void UIUtils::DisplayTextWithTransformFade(Ref<Label> text, Vec3 startPosition, Vec3 endPosition, float duration,
                                           float startScale) {
    Object& object = text->Owner();
    object.SetActive(true);
    object.SetLocalScale(startScale);
    object.SetPosition(startPosition);
    text->SetAlpha(0);
    // Scale and fade take half the time: with a duration of 2, the text is opaque and full-sized
    // after 1 second and keeps moving for another.
    Tweens::Scale(object, 1, duration / 2).SetEase(Ease::OutExpo).Unscaled();
    Tweens::Fade(text, 1, duration / 2).SetEase(Ease::OutExpo).Unscaled();
    Tweens::Move(object, endPosition, duration).SetEase(Ease::OutExpo);
}

void UIUtils::HideTextWithTransformFade(Ref<Label> text, Vec3 endPosition, float duration, float endScale) {
    // The object stays active afterwards, at alpha 0.
    Tweens::Scale(text->Owner(), endScale, duration).SetEase(Ease::InExpo).Unscaled();
    Tweens::Fade(text, 0, duration).SetEase(Ease::InExpo).Unscaled();
    Tweens::Move(text->Owner(), endPosition, duration).SetEase(Ease::InExpo);
}

// The arguments are taken by value because the routine outlives the call that starts it.
Routine UIUtils::ChangeTextValueOverTimeWithBump(Ref<Label> text, float duration, float endValue, float startValue,
                                                 float bumpAmplitude, float bumpFrequency, Action callback,
                                                 float startDelay, std::string textPrefix) {
    co_await RealSeconds(startDelay);
    // `bumpAmplitude` is the scale to reach, and each `bumpFrequency` seconds is one way there or
    // back: 2 seconds at 0.25 make 8 trips, or 4 full bumps. It must not be 0.
    Tweens::Scale(text->Owner(), bumpAmplitude, bumpFrequency)
        .SetLoops(RoundToInt(duration / bumpFrequency), Loop::Yoyo)
        .Unscaled();
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::RealDelta();
        // Time is added before this, so the last pass always writes the exact end: with a duration
        // of 1 and frames of 0.4, the passes are at 0.4, 0.8 and 1.2. A duration of 0 goes
        // straight to the end without dividing.
        const float value = elapsed < duration ? Lerp(startValue, endValue, elapsed / duration) : endValue;
        text->text = textPrefix + NumberText(FloorToInt(value));
        co_await NextFrame();
    }
    if (callback) callback();
}

void UIUtils::DisplayAndHidePopup(Ref<CanvasGroup> popup, float duration, float activeDuration) {
    // Otherwise the hiding fade of an earlier call could deactivate the popup that is being shown
    // again.
    Tweens::KillAll(popup);
    popup->Owner().SetActive(true);
    popup->alpha = 0;
    Tweens::Fade(popup, 1, duration).Unscaled();
    // The delay runs from the call, not from the end of the fade-in: with 0.3 and 2, the popup is
    // opaque at 0.3, starts to fade at 2 and is deactivated at 2.3.
    Tweens::Fade(popup, 0, duration).SetDelay(activeDuration).Unscaled().OnComplete([popup] {
        popup->Owner().SetActive(false);
    });
}

void TransformUtils::BumpTransform(Ref<Object> transform, float punchAmplitude, float punchFrequency) {
    RewindAndDrop(transform);
    Punch(transform, punchAmplitude, punchFrequency, 1);
}

}  // namespace TRAMELGameKit
