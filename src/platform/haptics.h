#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class HapticPreset { Selection, Success, Failure, LightImpact };

/// The device's vibration motor: `Service<Haptics>()`. The default has none.
class Haptics {
public:
    static std::unique_ptr<Haptics> MakeDefault();
    virtual ~Haptics() = default;

    virtual void Play(HapticPreset /*preset*/) {}
    /// The device's ordinary buzz.
    virtual void Vibrate() {}

    /// The operating system in its own words; a phone gives its API level after a hyphen: "OS 13 / API-33".
    virtual std::string SystemDescription() const { return {}; }
    /// Whether the host system has the class of that name.
    virtual bool HasHostClass(std::string_view /*name*/) const { return false; }
};

}  // namespace platform
