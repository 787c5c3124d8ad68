/*
 * Turns a time into a value, from an ease or from keys. Evaluate hands the time to Eased when an
 * ease is set and otherwise interpolates between the two neighbouring keys. Eased derives the Out
 * and InOut forms from the In formulas, which relies on the order of Ease: Linear first, then In,
 * Out and InOut of each family.
 */
#include "platform/curve.h"

#include <algorithm>

#include "platform/math.h"

namespace platform {

namespace {

// Parabolas that join at height 1. For t = 0.5 the scaled time is 1.375, in the second arc:
// 0.015625 + 0.75 = 0.765625.
float BounceOut(float t) {
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float middle, float lowest) { return (t * SPAN - middle) * (t * SPAN - middle) + lowest; };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f, 0.75f);
    return t < 2.5f / SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The Out and InOut forms of a family are mirrored from its In form.
float EasedIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::InBack:
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InElastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f);
        default:
            return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    t = Clamp01(t);
    // The ends are settled here because some formulas miss them: InExpo at 0 would give 2^-10.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    // OutCubic is 8, so form is 1 and the family is 8 - 1 = 7, InCubic.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto in = [&](float x) { return EasedIn(static_cast<Ease>(static_cast<int>(ease) - form), x, overshoot); };
    if (form == 0) return in(t);
    if (form == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Curve::Evaluate(float time) const {
    if (ease) return Eased(*ease, time);
    if (keys.empty()) return 0;
    // The first key strictly later than the time, so among keys that share a time the last one
    // wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    // The end test comes first because next must not be dereferenced there.
    if (next == keys.end() || time == last.time || next->value == last.value) return last.value;
    return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
}

}  // namespace platform
