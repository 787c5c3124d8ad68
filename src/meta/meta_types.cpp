/*
 * Registers the meta-game's classes with the platform's type registry, grouped by feature from
 * barracks and shop to powers, daily reward and offers. It runs no game logic itself; a caller
 * passes in the registry and each Add call hands it a batch of types. The headers above supply the
 * full class definitions, where forward declarations would give no more than names.
 */
#include "meta/meta_types.h"

#include "meta/barracks/screen_barracks.h"
#include "meta/barracks/skin_details_popup.h"
#include "meta/barracks/tier_popups.h"
#include "meta/barracks/unit_preview.h"
#include "meta/barracks/unit_skin_button.h"
#include "meta/barracks/unit_skin_list.h"
#include "meta/daily/daily_reward.h"
#include "meta/offers/gift.h"
#include "meta/offers/offer_popups.h"
#include "meta/offers/starter_pack_manager.h"
#include "meta/overview/units_panel.h"
#include "meta/plane/bonus_plane.h"
#include "meta/powers/nuke.h"
#include "meta/powers/power_popups.h"
#include "meta/powers/swat.h"
#include "meta/shop/free_gems_button.h"
#include "meta/shop/popup_congratulations.h"
#include "meta/shop/product_button.h"
#include "meta/shop/screen_shop.h"
#include "meta/shop/shop_button.h"
#include "meta/shop/shop_manager.h"
#include "meta/skins/barracks_button.h"
#include "meta/skins/barracks_flow.h"
#include "meta/skins/barracks_manager.h"
#include "meta/skins/skin_unlock_condition.h"
#include "meta/stage/upgrade_manager.h"
#include "meta/stage/upgrade_platform.h"
#include "meta/supply/load_out.h"
#include "meta/upgrades/ui_unit_upgrade_panel.h"
#include "meta/upgrades/ui_upgrade_button.h"

namespace Vostrel {

void RegisterMetaTypes(platform::Types& types) {
    types.Add<BarracksManager, BarracksFlow, BarracksButton, BarracksProfile, SkinProgression, SkinUnlockCondition,
              SkinUnlockConditionOtherSkinComplete>();
    // TierPopup is not listed, although both tier popups build on it. Its fields still get
    // described, since UILevelUp inherits Describe and UISkinTierDetailPopup calls it from its
    // own.
    types.Add<Screen_Barracks, UnitSkinList, UnitSkinButton, SkinDetailsPopup, SkinDetailsPopupUnlock,
              UISkinTierDetailPopup, UILevelUp, SkinShowcase>();
    types.Add<ShopManager, PurchaseManager, Screen_Shop, ShopButton, ProductButton, FreeGemsButton, HideWhenOwned,
              PopupCongratulations>();
    types.Add<UIUnitUpgradePanel, UIUpgradeButton, UnitUpgradeUI, UnitUpgradeCard>();
    types.Add<NukeManager, Nuke, NukePopUp, RV_SWAT_Manager, RV_SWAT_Event, RV_SWAT_PopUp>();
    // The reward's logic, its popup and the notification service are separate types, so each is
    // named here.
    types.Add<DailyReward, DailyRewardUI, NotificationManager>();
    types.Add<RVEvent_PlaneManager, RVEvent_PlaneEvent, IsVisibleEvents, PopUpReward, LoadOutManager, EnergyLoadOut>();
    types.Add<UIUnitsPanel, UIUnitsPanelTab, UIUnitsPanelSlot>();
    types.Add<StarterPackManager, PopupStarterPack, PopupNoAds, GiftManager, PopupGift>();
    types.Add<UpgradeManager, UpgradePlatform>();
}

}  // namespace Vostrel
