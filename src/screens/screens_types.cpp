/*
 * Hands the concrete types of the screens to the platform's type registry in a single call. They
 * are grouped by area: framework, home, HUD, results, widgets, loading and rating, effects, and
 * map. One type goes in under a name other than its class's.
 */
#include "screens/screens_types.h"

#include "screens/effects/floating_text.h"
#include "screens/effects/particle_magnet.h"
#include "screens/effects/thunder_light.h"
#include "screens/effects/ui_image_fill_tweener.h"
#include "screens/framework/cover.h"
#include "screens/framework/screen.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_smooth_int.h"
#include "screens/home/popup_settings.h"
#include "screens/home/popup_sign.h"
#include "screens/home/screen_upgrade.h"
#include "screens/hud/disable_if_too_high.h"
#include "screens/hud/energy_slider.h"
#include "screens/hud/juicy_slider.h"
#include "screens/hud/look_at_camera.h"
#include "screens/hud/screen_debug_rewarded.h"
#include "screens/hud/screen_hud.h"
#include "screens/hud/screen_popup_enemy.h"
#include "screens/hud/spawn_sign_ui.h"
#include "screens/hud/ui_unit_shop_reforged.h"
#include "screens/loading/loading_screen.h"
#include "screens/map/map_manager.h"
#include "screens/map/map_ui_manager.h"
#include "screens/map/screen_map.h"
#include "screens/map/stage_item.h"
#include "screens/rating/rating_manager.h"
#include "screens/rating/rating_popup.h"
#include "screens/results/rv_button.h"
#include "screens/results/screen_level_completed.h"
#include "screens/results/screen_level_failed.h"
#include "screens/results/spin_wheel.h"
#include "screens/widgets/decorations.h"
#include "screens/widgets/offer_buttons.h"
#include "screens/widgets/popup_description.h"
#include "screens/widgets/popup_info.h"
#include "screens/widgets/rotate_pad.h"
#include "screens/widgets/save_notice.h"
#include "screens/widgets/toggle_button.h"
#include "screens/widgets/ui_bonus_list.h"
#include "screens/widgets/ui_int_slider.h"
#include "screens/widgets/ui_level_slider.h"

namespace Vostrel {

// Only adds to the registry it is given and keeps no state of its own. A new type of this area
// needs both its header above and a place in one of these lists.
void RegisterScreensTypes(platform::Types& types) {
    // Screen is registered in its own right, besides serving as a base class.
    types.Add<Screen, UIManager, UISmoothInt, Cover>();
    types.Add<Screen_Upgrade, PopupSign, PopupSettings>();
    types.Add<Screen_HUD, Screen_PopupEnemy, Screen_Debug_Rewarded, EnergySlider, UIUnitShopReforged, UnitShopToggle,
              JuicySlider, DisableIfTooHigh, LookAtCamera>();
    types.AddAs<SpawnSignUI>("SpawnSignArrow");  // the spawner's signs have the class's name
    // LevelEndScreen is not listed because it is abstract: LevelPlayed and Leave are pure virtual,
    // so only the win and loss screens built on it can be created. The star variant has its own
    // entry beside the plain win screen.
    types.Add<Screen_LevelCompleted, Screen_LevelCompleted_Stars, Screen_LevelFailed, SpinWheel, RVButton>();
    // OfferButton is likewise abstract through OpenOffer, so its two subclasses stand here in its
    // place.
    types.Add<PopupInfo, PopupDescription, ToggleButton, NoAdsButton, StarterPackButton, UIBonus, UIBonusList,
              UILevelSlider, UILevelSliderStep, UIIntSlider, UIIntSliderStep, RotatePad, SaveNotice>();
    // CursorSettings is an asset and not a component, yet goes through the same call.
    // UILevelUpProxy and BumpSometimes have no members of their own and are registered all the
    // same.
    types.Add<UIGem, UIJumpEffect, PriceTextMultiplier, UILevelUpProxy, BumpSometimes, CursorSettings>();
    types.Add<LoadingScreen, LoadingText, RatingManager, RatingPopup>();
    types.Add<FloatingText, FloatingTextManager, ParticleMagnet, ThunderLight, UIImageFillTweener>();
    types.Add<MapManager, MapUIManager, Screen_Map, StageItem, Frontier>();
}

}  // namespace Vostrel
