/*
 * Changes the player's balances and pushes each result to the screens. Coins, gems, tickets and
 * tokens follow one path: change the current save, write it, then show the value read back from
 * it. Energy takes another: it is held by `LevelManager` and no save follows its change. Losses of
 * coins and gems arrive as negative amounts through the adding methods.
 */
#include "level/flow/game_manager.h"

#include "kit/save/save_manager.h"
#include "level/drawing/main_character.h"
#include "level/flow/level_manager.h"
#include "level/flow/so_economy.h"
#include "level/pacing/speed_up_end_game.h"
#include "platform/audio.h"
#include "platform/date_time.h"
#include "platform/fields.h"
#include "platform/time.h"
#include "screens/framework/ui_manager.h"

namespace Vostrel {
namespace {

// Adds as doubles, so 2,147,483,647 + 1 is formed exactly instead of overflowing an int before
// `ToInt` converts it.
int SaturatedSum(double balance, double change) { return ToInt(balance + change); }

}  // namespace

void GameManager::Describe(Fields& f) {
    f("gameScene", gameScene);
    f("_mainCharacter", _mainCharacter);
    f("startEnergy", startEnergy);
    f("levelTryCountMultiplier", LevelTryCountMultiplier);
    f("maxUnitCount", MaxUnitCount);
    f("economySettings", economySettings).Optional();
    f("_useZombies", UseZombies);
}

void GameManager::Expose(Methods& m) { m("MoneyCheat", this, &GameManager::MoneyCheat); }

void GameManager::Started() { AudioListener::SetPaused(!SaveManager::currentSave().soundsEnabled); }

void GameManager::ApplicationPaused(bool /*paused*/) {
    // The flag is ignored, so pausing and resuming stamp the time alike. Within the first second
    // after a scene load the stamp stays in memory and is not written.
    SaveManager::currentSave().lastTimeAppWasClosed = DateTime::Now().ToText();
    if (Time::SinceSceneLoad() > 1) SaveManager::SaveGame();
}

void GameManager::AddCoins(double amount) {
    GameData& save = SaveManager::currentSave();
    save.SetCoins(save.Coins() + amount);
    SaveManager::SaveGame();
    UIManager::Instance()->UpdateCoins(save.Coins());
}

void GameManager::AddGems(double amount) {
    GameData& save = SaveManager::currentSave();
    save.SetGems(save.Gems() + amount);
    SaveManager::SaveGame();
    UIManager::Instance()->UpdateGems(save.Gems());
}

void GameManager::AddTickets(int count) {
    GameData& save = SaveManager::currentSave();
    save.SetTickets(SaturatedSum(save.Tickets(), count));
    SaveManager::SaveGame();
    UIManager::Instance()->UpdateTickets(save.Tickets());
}

void GameManager::AddNukeTokens(int count) {
    GameData& save = SaveManager::currentSave();
    save.SetNukeTokens(SaturatedSum(save.NukeTokens(), count));
    SaveManager::SaveGame();
    UIManager::Instance()->UpdateNukeTokens(save.NukeTokens());
}

void GameManager::AddSpecialTokens(int count) {
    GameData& save = SaveManager::currentSave();
    save.SetSpecialTokens(SaturatedSum(save.SpecialTokens(), count));
    SaveManager::SaveGame();
    UIManager::Instance()->UpdateSpecialTokens(save.SpecialTokens());
}

void GameManager::AddEnergy(int amount) {
    LevelManager::SetCurrentEnergy(SaturatedSum(LevelManager::CurrentEnergy(), amount));
    // Comes after the new balance is set, since the speed-up ends on what the player can now
    // afford.
    SpeedUpEndGame::CheckForEnergyUp();
    UIManager::Instance()->UpdateEnergy(LevelManager::CurrentEnergy());
}

void GameManager::LooseEnergy(int amount) {
    // Widened before the sign is turned, because negating the lowest int would overflow.
    LevelManager::SetCurrentEnergy(SaturatedSum(LevelManager::CurrentEnergy(), -static_cast<double>(amount)));
    UIManager::Instance()->UpdateEnergy(LevelManager::CurrentEnergy());
}

void GameManager::SetStartMoney(double value) {
    // The fraction survives only in `startEnergy`: from 120.7 the level gets 120 to spend, and the
    // bar is sized from that same 120.
    startEnergy = value;
    LevelManager::SetCurrentEnergy(ToInt(value));
    UIManager::Instance()->InitGameEnergy(LevelManager::CurrentEnergy());
}

void GameManager::PauseGame(bool value) { Time::SetScale(value ? 0 : 1); }

void GameManager::MoneyCheat() {
    // Coins, gems and tickets each write the save on their own; the energy lasts only for the
    // current level.
    AddCoins(10'000'000);
    AddEnergy(100);
    AddGems(1'000'000);
    AddTickets(3);
}

}  // namespace Vostrel
