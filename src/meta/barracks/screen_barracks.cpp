/*
 * Connects the barracks screen to its details popup, the notice about missing gems, the shop and
 * the starter pack offer. Leaving the screen closes the popup at once and clears the notification
 * on the upgrade screen's barracks button.
 */
#include "meta/barracks/screen_barracks.h"

#include "kit/ui/ui_utils.h"
#include "meta/barracks/skin_details_popup.h"
#include "meta/offers/starter_pack_manager.h"
#include "meta/shop/screen_shop.h"
#include "meta/skins/barracks_button.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"

namespace TRAMELGameKit {

void Screen_Barracks::Describe(Fields& f) {
    WalletScreen::Describe(f);
    f("gemButton", gemButton);
    f("detailsPopup", detailsPopup);
    f("popupInfoNoGems", popupInfoNoGems);
}

void Screen_Barracks::Expose(Methods& m) {
    m("StarterPacklBuyButton_OnClick", this, &Screen_Barracks::StarterPacklBuyButton_OnClick);
}

void Screen_Barracks::Disabled() {
    WalletScreen::Disabled();
    detailsPopup->CloseImmediate();  // else it would come back with a buy button that nobody listens to
    // The check lets the screen be disabled when the UI manager has already gone, for instance
    // while everything is torn down.
    if (const Ref<UIManager> ui = UIManager::Instance())
        ui->Screens().upgradeScreen->barracksButton->ClearNotification();
}

void Screen_Barracks::StarterPacklBuyButton_OnClick() { StarterPackManager::Instance()->DisplayStarterPackPopup(); }

void Screen_Barracks::DisplayPopupNotEnoughGems() { UIUtils::DisplayAndHidePopup(popupInfoNoGems, 0.3f, 1); }

void Screen_Barracks::OpenShopAt(Ref<Object> target) {
    UIManager::Instance()->Screens().shopScreen->OpenShopAt(target);
}

}  // namespace TRAMELGameKit
