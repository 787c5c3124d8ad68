#pragma once

#include <string>

#include "endless/run/endless_managers.h"
#include "screens/framework/screen.h"

namespace Vostrel {

class EndlessHUDScreen : public Component {};

/// The way between the campaign and the endless mode: the button on its object saves, and loads a scene.
class SceneButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Created() override;
    void Leave();

    std::string scene;
};

namespace EndlessMode {

class EndlessLeaderboard;

/// The start screen of a run.
class SCR_EndlessMenu : public Screen {
public:
    void Describe(Fields& f) override;
    void Display() override;
    void Hide() override;
    void OnClick_Continue();

private:
    Ref<UIButton> playButton;
};

/// The end of a run: its reward, and its place on the board.
class SCR_EndlessFail : public Screen {
public:
    void Describe(Fields& f) override;
    void Display() override;
    void Hide() override;
    void OnClick_Claim();

private:
    Ref<UIButton> claimButton;
    Ref<Label> reachText, rewardCoinText, rewardGemsText;
    Ref<EndlessLeaderboard> leaderboard;
    EndlessGameManager::EndlessModeReward reward;
};

}  // namespace EndlessMode

}  // namespace Vostrel
