#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/world.h"
#include "kit/namespaces.h"
#include "platform/date_time.h"
#include "platform/event.h"
#include "platform/log.h"

namespace playtest {

using namespace Vostrel;

/// The real game without a window, on a fixed clock and a calendar of its own. Playtest modes and tests stand on it.
class Session : public Tracked {
public:
    static constexpr float FRAME = 1.0f / 60;

    explicit Session(engine::WorldSettings settings);
    ~Session() override;
    /// The shipped assets and every type of the game.
    static engine::WorldSettings GameSettings(const std::filesystem::path& dataFolder, int seed);

    /// Ends the run, without saving, and starts another with no scene on the same data folder and date.
    void Restart();
    /// Loads a scene as the single scene, and steps until its first frame has run.
    void LoadScene(std::string_view name);

    void Step(int frames = 1, float secondsEach = FRAME);
    /// Steps through that much real time.
    void Wait(float seconds);
    /// Steps until the condition holds, and says whether it did within the real time given.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    /// The lines logged since the last call, without those that a healthy game writes.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
    bool HasErrors() const { return !errors.empty(); }

    /// Raised after every frame that `Step` makes.
    Event<> afterEachFrame;

    const std::filesystem::path dataFolder;
    DateTime now = DateTime::Of(2025, 3, 10, 12);  // what the calendar says; frames move it on
    std::optional<engine::World> world;

private:
    void OnLog(Log::Level level, std::string_view message);

    engine::WorldSettings settings;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

}  // namespace playtest
