/*
 * Shows the start and the end of an endless run, and lets a button leave for another scene. Play
 * hands over to the game manager. The fail screen fetches the reward when it is displayed, pays it
 * into the save on a claim and then asks for a new run. Both screens add their click handler in
 * Display and remove it on the first click or in Hide.
 */
#include "endless/run/endless_screens.h"

#include <fmt/core.h>

#include "endless/leaderboard/endless_leaderboard.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/pacing/speed_up_end_game.h"
#include "platform/fields.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/ui_graphics.h"

namespace Vostrel {

void SceneButton::Describe(Fields& f) {
    f("scene", scene);
    if (!Scenes::Exists(scene)) f.Refuse("scene", "is not a scene");
}

void SceneButton::Created() { Get<UIButton>()->OnClick.Add(this, &SceneButton::Leave); }

void SceneButton::Leave() {
    // Progress is saved before the scene goes, and the speed-up and time scale are put back so
    // that they do not carry over into the next one.
    SaveManager::SaveGame();
    SpeedUpEndGame::ResetSpeedUp();
    Time::SetScale(1);
    Scenes::Load(scene);
}

namespace EndlessMode {

void SCR_EndlessMenu::Describe(Fields& f) {
    Screen::Describe(f);
    f("playButton", playButton);
}

void SCR_EndlessMenu::Display() {
    Screen::Display();
    playButton->Enable(true);
    playButton->OnClick.Add(this, &SCR_EndlessMenu::OnClick_Continue);
}

void SCR_EndlessMenu::Hide() {
    Screen::Hide();
    playButton->Enable(false);
    playButton->OnClick.RemoveAll(this);
}

void SCR_EndlessMenu::OnClick_Continue() {
    // With the handler gone, a second click cannot start the run twice.
    playButton->OnClick.RemoveAll(this);
    EndlessGameManager::EndlessInstance->Notify_PressPlay();
}

void SCR_EndlessFail::Describe(Fields& f) {
    Screen::Describe(f);
    f("claimButton", claimButton);
    f("reachText", reachText);
    f("rewardCoinText", rewardCoinText);
    f("rewardGemsText", rewardGemsText);
    f("leaderboard", leaderboard);
}

void SCR_EndlessFail::Display() {
    Screen::Display();
    // The copy is kept so that the claim pays exactly the amounts shown.
    reward = EndlessGameManager::EndlessInstance->GetReward();
    rewardCoinText->text = fmt::format("+{}", reward.money);
    rewardGemsText->text = fmt::format("+{}", reward.gems);
    reachText->text = fmt::format("YOU REACH WAVE {}", reward.reachWave);
    leaderboard->CreateLeaderboard(reward.reachWave);
    claimButton->Enable(true);
    claimButton->OnClick.Add(this, &SCR_EndlessFail::OnClick_Claim);
}

void SCR_EndlessFail::Hide() {
    Screen::Hide();
    claimButton->Enable(false);
    claimButton->OnClick.RemoveAll(this);
}

void SCR_EndlessFail::OnClick_Claim() {
    // Removed before the payment, so a second click cannot pay the reward again.
    claimButton->OnClick.RemoveAll(this);
    GameData& save = SaveManager::currentSave();
    save.SetGems(save.Gems() + reward.gems);
    save.SetCoins(save.Coins() + reward.money);
    SaveManager::SaveGame();
    EndlessGameManager::EndlessInstance->Notify_ResetMode();
}

}  // namespace EndlessMode

}  // namespace Vostrel
