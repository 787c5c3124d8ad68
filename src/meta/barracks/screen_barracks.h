#pragma once

#include "meta/shop/wallet_screen.h"

namespace TRAMELGameKit {

/// A row of skins and a preview for each kind of unit.
class Screen_Barracks : public WalletScreen {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void StarterPacklBuyButton_OnClick();
    void DisplayPopupNotEnoughGems();
    void OpenShopAt(Ref<Object> target);

    Ref<UIButton> gemButton;
    Ref<SkinDetailsPopup> detailsPopup;

protected:
    void Disabled() override;

private:
    Ref<CanvasGroup> popupInfoNoGems;
};

}  // namespace TRAMELGameKit
