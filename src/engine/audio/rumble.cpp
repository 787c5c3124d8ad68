/*
 * Plays haptic presets as short buzzes on the first SDL device that can rumble. StartRumble puts
 * it in place of the default, which stays in use when no such device opens.
 */
#include <SDL.h>

#include "engine/audio/devices.h"
#include "platform/haptics.h"
#include "platform/run_state.h"

std::unique_ptr<platform::Haptics> platform::Haptics::MakeDefault() { return std::make_unique<Haptics>(); }

namespace engine {

using namespace platform;

namespace {

class Rumble : public Haptics {
public:
    explicit Rumble(SDL_Haptic* device) : device(device) {}
    // The device is owned, and a copy would close it twice.
    Rumble(const Rumble&) = delete;
    ~Rumble() override {
        // If SDL has been shut down first, the handle is no longer valid to close.
        if (SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(device);
    }

    void Play(HapticPreset preset) override {
        switch (preset) {
            case HapticPreset::Selection:
                return Buzz(0.3f, 15);
            case HapticPreset::LightImpact:
                return Buzz(0.2f, 20);
            case HapticPreset::Success:
                return Buzz(0.7f, 120);
            case HapticPreset::Failure:
                return Buzz(1, 240);
        }
    }

    void Vibrate() override { Buzz(1, 400); }
    std::string SystemDescription() const override { return SDL_GetPlatform(); }

private:
    void Buzz(float strength, Uint32 milliseconds) { SDL_HapticRumblePlay(device, strength, milliseconds); }

    SDL_Haptic* device;
};

}  // namespace

void StartRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        // Opening is not enough, since a device may lack simple rumble; such a one is closed and
        // the next is tried.
        if (SDL_HapticRumbleInit(device) == 0) {
            Provide<Haptics, Rumble>(device);
            return;
        }
        SDL_HapticClose(device);
    }
}

}  // namespace engine
