#pragma once

#include "screens/results/level_end_screen.h"

namespace TRAMELGameKit {

/// The win screen, which pays a gem beside the coins.
class Screen_LevelCompleted : public LevelEndScreen {
public:
    Screen_LevelCompleted();
    void Describe(Fields& f) override;
    void Display() override;

    void EndLevelComplete();
    void UpdateRVbutton();

    Event<> onLevelCompleteEnd;  // the screen is hidden

private:
    static constexpr double levelGemWon = 1;

    void Frame() override;
    void Disabled() override;
    void CreditClaim(int multiplier) override;
    int LevelPlayed() const override;
    void Leave() override { EndLevelComplete(); }

    Ref<UISmoothInt> txt_scoreGem;
    Ref<Label> txt_claimAmountGoldRV, txt_claimAmountGoldTicket, txt_claimAmountGemRV, txt_claimAmountGemTicket;
};

/// A win screen that opens with three stars.
class Screen_LevelCompleted_Stars : public Screen_LevelCompleted {
public:
    void Describe(Fields& f) override;
    void Display() override;

private:
    void InitStars();

    Ref<Object> stars;  // its children pop up one after the other
};

}  // namespace TRAMELGameKit
