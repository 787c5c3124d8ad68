/*
 * Turns repeated notifications into single start and end hooks by keeping one flag for the game
 * and one for the level. The dust mote uses the game's start hook to begin following its target.
 */
#include "kit/flow/game_behaviour.h"

#include "platform/fields.h"

namespace TRAMELGameKit {

void GameBehaviour::Expose(Methods& m) {
    m("NotifyGameStart", this, &GameBehaviour::NotifyGameStart);
    m("NotifyGameEnd", this, &GameBehaviour::NotifyGameEnd);
    m("NotifyLevelStart", this, &GameBehaviour::NotifyLevelStart);
    m("NotifyLevelEnd", this, &GameBehaviour::NotifyLevelEnd);
}

void GameBehaviour::NotifyGameStart() {
    // `std::exchange` sets the flag before the hook runs, so the hook sees the new state and a
    // repeated call does nothing.
    if (!std::exchange(isGameStarted, true)) OnGameStart();
}

void GameBehaviour::NotifyGameEnd() {
    if (std::exchange(isGameStarted, false)) OnGameEnd();
}

void GameBehaviour::NotifyLevelStart() {
    if (!std::exchange(isLevelStarted, true)) OnLevelStart();
}

void GameBehaviour::NotifyLevelEnd() {
    if (std::exchange(isLevelStarted, false)) OnLevelEnd();
}

void DustMote::Describe(Fields& f) {
    f("target", target);
    f("targetLocalOffset", targetLocalOffset);
    f("update", update);
}

void DustMote::Frame() {
    // The offset is in the target's own space, so the mote swings round as the target turns.
    if (update && target) Owner().SetPosition(target->ToWorld(targetLocalOffset));
}

}  // namespace TRAMELGameKit
