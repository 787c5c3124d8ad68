#pragma once

#include <string_view>

#include "meta/shop/wallet_screen.h"

namespace TRAMELGameKit {

/// The shop. The game is paused while it is open.
class Screen_Shop : public WalletScreen {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// Shows the shop, and scrolls to one of its sections.
    void OpenShopAt(Ref<Object> target);
    void RedirectToShopGemPos() { OpenShopAt(_gemShopPos); }
    Ref<Object> GemShopPos() const { return _gemShopPos; }
    Ref<Object> TicketShopPos() const { return _ticketShopPos; }

    /// Hides the packs that the player has.
    void UpdatePackSection();
    void UpdateStarterPackTimeLeftText(std::string_view text);
    void DisplayNoTokenPopup();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void UIManager_OnPopUpDisplayed(bool shown);

    Ref<Object> screenShopOverlay;
    Ref<Object> packSection, starterPackSection, dystopianPackSection, defenderPackSection;
    Ref<Object> ninjaGroup, punkGroup, defenderGroup;  // the models of the packs' skins
    Ref<Object> _gemShopPos, _ticketShopPos;
    Ref<Label> txtTimeLeftStarterPack;
    Ref<CanvasGroup> popupInfoNoTokens;
    Ref<PopupDescription> descriptionPopup;
    Ref<UIButton> btnInfoPacks, btnInfoTickets, btnInfoSpecialWeapons, btnInfoGems;
};

}  // namespace TRAMELGameKit
