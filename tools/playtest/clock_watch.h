#pragma once

#include <string>

#include "playtest/session.h"
#include "screens/framework/screen.h"

namespace playtest {

/// What a press at the middle of the street would land on, when that is neither the street, the HUD nor a lesson's
/// overlay: an ad card, a popup or a panel, named by the part of the interface that holds it. Empty when nothing
/// covers the street, or when what would take the press is on its way out.
std::string WhatCoversTheStreet();

/// Reports, as an error line, game time that moves in a level under way while something covers it. It looks after
/// every frame at what covered the street when the frame began. A level is under way for it from a press that starts
/// one (Play, or between the waves of the endless mode a bonus card, a level-up or Skip) until a result screen or the
/// home screen shows; it learns of neither from the game's flags.
class ClockWatch : public Tracked {
public:
    explicit ClockWatch(Session& session);
    ClockWatch(const ClockWatch&) = delete;
    ClockWatch& operator=(const ClockWatch&) = delete;

private:
    void Look();
    /// Listens to a button that starts a level when a finger comes down on it.
    void FollowPresses();
    void HearStart() { isStartHeard = true; }
    /// Once the frame of the click is over, whatever the order of the button's listeners: a level starts as the screen
    /// on which its button was clicked plays its way out, which may be some frames later, as when a tier-up popup comes
    /// first. A screen put away without that, as for the barracks, started nothing.
    void TakeStart();

    bool underway = false;
    bool isStartHeard = false;  // in this frame
    Ref<Screen> startedOn;      // where a button that starts a level was clicked, until that screen goes
    std::string coveredBy;      // at the end of the last frame
    bool told = false;          // of the cover that is there now
};

}  // namespace playtest
