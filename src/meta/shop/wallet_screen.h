#pragma once

#include "meta/declarations.h"
#include "screens/framework/screen.h"

namespace TRAMELGameKit {

/// What the shop and the barracks share: a scrolling page under the wallet's counters, and a way back.
class WalletScreen : public Screen {
public:
    void Describe(Fields& f) override;

    /// To the level if one is running, else home.
    void BackButton_OnClick();
    void UpdateGems(double value);
    void UpdateCoinText(double value);
    void UpdateTickets(int count);
    void UpdateTicketsText(float count);

    Ref<UISmoothInt> txtGems, txtCoins, txtTickets;

protected:
    void Enabled() override;
    void Disabled() override;

    Ref<UIButton> backButton;
    Ref<ScrollView> scrollRect;
};

}  // namespace TRAMELGameKit
