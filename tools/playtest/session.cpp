/*
 * Runs the game's world frame by frame under a calendar of its own and gathers its log lines.
 * Wait, WaitUntil and LoadScene all advance through Step, so the calendar and the afterEachFrame
 * listeners keep pace with the world.
 */
#include "playtest/session.h"

#include "app/game_types.h"
#include "bridge/ovra_manager.h"
#include "platform/run_state.h"
#include "platform/scenes.h"

namespace playtest {

namespace {

class SessionCalendar : public Calendar {
public:
    explicit SessionCalendar(const DateTime& now) : now(now) {}
    DateTime Now() const override { return now; }

private:
    // A reference, so that a leap of the session's time shows at once; the session has to outlive
    // it.
    const DateTime& now;
};

/// The error lines that a healthy game writes.
bool IsExpectedError(std::string_view message) {
    return message == OVRAManager::OPPO_NOTICE || message == OVRAManager::NO_LONGER_NEW_NOTICE;
}

}  // namespace

Session::Session(engine::WorldSettings settings) : dataFolder(settings.dataFolder), settings(std::move(settings)) {
    // Listens before the world is made, so that errors from its start are kept.
    Log::OnMessage().Add(this, &Session::OnLog);
    Restart();
}

// The world goes while the session's other members still stand, since its last log lines end up in
// them.
Session::~Session() { world.reset(); }

engine::WorldSettings Session::GameSettings(const std::filesystem::path& dataFolder, int seed) {
    return {{engine::ShareFolder() / "assets"}, dataFolder, seed, RegisterGameTypes};
}

void Session::Restart() {
    world.emplace(settings);
    Provide<Calendar, SessionCalendar>(now);
}

void Session::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Step(2);
}

void Session::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) {
        // The calendar moves first, so the world steps with the time at the frame's end.
        now = now + secondsEach;
        world->Step(secondsEach);
        afterEachFrame();
    }
}

void Session::Wait(float seconds) { Step(RoundToInt(seconds / FRAME)); }

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested once more after the last frame, and with 0 seconds it is still
    // tested once.
    for (int frames = RoundToInt(seconds / FRAME); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Session::OnLog(Log::Level level, std::string_view message) {
    if (level == Log::Level::Error && !IsExpectedError(message)) errors.emplace_back(message);
    if (level == Log::Level::Warning) warnings.emplace_back(message);
}

}  // namespace playtest
