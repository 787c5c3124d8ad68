#pragma once

#include "playtest/player.h"

/// What the player knows how to do. To teach it a popup, name the popup's way out as `WAYS_ON` in habits.cpp lists; to
/// teach it anything else, write a habit and add it to `HabitsOf`.
namespace playtest {

std::vector<Player::Habit> HabitsOf(Style style);

/// The home screen has settled, and nothing covers Play.
bool IsAtHome();

/// Closes a popup or a result screen, by a button that costs nothing.
bool MoveOn(Player& player);
/// Does what a tutorial's overlay shows, and nothing else while one is up.
bool FollowLesson(Player& player);
bool Defend(Player& player);
/// Sends police to an enemy that the defence has left standing; see `BreakStandOff`.
bool EndStandOff(Player& player);
/// The cheapest that the coins cover, up to a bound on each visit home.
bool BuyUpgrade(Player& player);
bool PressPlay(Player& player);

}  // namespace playtest
