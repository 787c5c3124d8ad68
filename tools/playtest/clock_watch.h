#pragma once

#include <string>

#include "playtest/session.h"

namespace playtest {

/// What covers a level under way: an ad card, a popup or a panel; empty when nothing does, or no level is under way.
std::string WhatCoversTheLevel();

/// Reports, as an error line, game time that moves in a level under way while something covers it. It looks after
/// every frame at what covered the game when the frame began.
class ClockWatch : public Tracked {
public:
    explicit ClockWatch(Session& session);
    ClockWatch(const ClockWatch&) = delete;
    ClockWatch& operator=(const ClockWatch&) = delete;

private:
    void Look();

    std::string coveredBy;  // at the end of the last frame
    bool told = false;      // of the cover that is there now
};

}  // namespace playtest
