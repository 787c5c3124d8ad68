#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/data/unit_type.h"
#include "playtest/album.h"
#include "playtest/hand.h"
#include "playtest/tactics.h"

namespace playtest {

enum class Style {
    Good,        // draws near the threat and buys upgrades, but watches no video
    NoUpgrades,  // only draws
    Idle,        // only presses Play, once the first level has been taught
};

struct Attempt {
    int level = 0;
    bool won = false;
    float seconds = 0;  // of real time, from the start to the result
};

/// A level of the campaign, or a wave of the endless mode.
bool IsLevelRunning();

/// Someone who looks at the screen a few times a second and acts only by touches.
class Player {
public:
    /// One thing that the player knows how to do. It says whether the screen called for it.
    using Habit = std::function<bool(Player&)>;

    Player(Session& session, Style style, std::filesystem::path shotsFolder = {});

    /// Starts the game from its boot scene. False when the home screen never comes.
    bool Launch();
    /// Gets through the menus, plays a level and stops at its result. Nothing when the game is stuck.
    std::optional<Attempt> PlayAttempt();
    /// Closes whatever is in the way until Play can be pressed. False when that never happens.
    bool ReachHome();
    /// Plays until the condition holds, and says whether it did within the real time given.
    bool PlayUntil(const std::function<bool()>& condition, float seconds);
    /// Plays until the condition holds, and says whether it did before the game got stuck; see `FightWatch`.
    bool PlayOut(const std::function<bool()>& condition);
    /// Follows the first habit that applies, then takes a moment.
    void Act();

    /// Picks the unit on the bar. False when its card cannot be pressed.
    bool Select(UnitType type);
    /// Picks the unit and draws the line.
    bool Draw(const Order& order);
    /// Of every unit's place and the energy, each time the player has looked.
    std::uint64_t Hash() const { return hash; }

    Session& session;
    const Style style;
    Hand hand;
    Album album;
    int setbacks = 0;           // attempts lost in a row
    int upgradesThisVisit = 0;  // bought on the home screen since a level last ran
    Lookout lookout;            // takes in the street at each look
    /// In order of urgency; see habits.h.
    std::vector<Habit> habits;

private:
    void Remember();

    std::uint64_t hash = 14695981039346656037u;
};

}  // namespace playtest
