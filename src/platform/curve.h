#pragma once

#include <optional>
#include <vector>

namespace platform {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// `t` is clamped to [0, 1]. `overshoot` shapes the Back eases.
float Eased(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

/// A designer's function of one variable: straight lines between keys, level beyond the first and the last.
/// In a file it is `[[time, value], ...]`, a constant, or the name of an ease, which runs from (0, 0) to (1, 1).
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    Curve(Ease ease) : ease(ease) {}
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    /// 0 for an empty curve.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty() && !ease; }
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
    std::optional<Ease> ease;
};

}  // namespace platform
