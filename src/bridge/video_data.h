/*
 * Holds the placement names that callers hand to OVRAManager and that it passes on to the
 * publisher. The prefix tells which call a name is meant for, p_ for interstitials and v_ for
 * rewarded videos, and it is not part of the string. The strings are what the publisher receives,
 * so a constant can be renamed freely but a changed string asks for another placement.
 */
#pragma once

#include <string_view>

/// The regional publisher's placements.
namespace Vostrel::VideoData {

// Interstitials
inline constexpr std::string_view p_game_win = "game_win";
inline constexpr std::string_view p_game_fail = "game_fail";
// The suffix switches nothing by itself: the channel test is in OnShowAdPlaqueOppo, whatever
// placement it is given.
inline constexpr std::string_view p_game_in_oppo = "game_in_oppo";
inline constexpr std::string_view p_sign_game_oppo = "sign_game_oppo";
inline constexpr std::string_view p_game_in = "game_in";
inline constexpr std::string_view p_game_out = "game_out";
inline constexpr std::string_view p_restart_game = "restart_game";
inline constexpr std::string_view p_back = "back";
inline constexpr std::string_view p_pause = "pause";
inline constexpr std::string_view p_level_up = "level_up";
inline constexpr std::string_view p_sign_game = "sign_game";

// Rewarded videos
inline constexpr std::string_view v_item_kovt = "item_kovt";
inline constexpr std::string_view v_double_kovt = "double_kovt";
inline constexpr std::string_view v_pass_kovt = "pass_kovt";
inline constexpr std::string_view v_level_win_kovt = "level_win_kovt";
inline constexpr std::string_view v_dj_kovt = "dj_kovt";
inline constexpr std::string_view v_gift_kovt = "gift_kovt";
// Separate from v_skin_kovt below: the two strings differ, so they are two placements.
inline constexpr std::string_view v_skin = "skin";
inline constexpr std::string_view v_skin_kovt = "skin_kovt";
inline constexpr std::string_view v_shop_kovt = "shop_kovt";
inline constexpr std::string_view v_home_kovt = "home_kovt";
inline constexpr std::string_view v_sign_kovt = "sign_kovt";
inline constexpr std::string_view v_fast_kovt = "fast_kovt";
inline constexpr std::string_view v_box_kovt = "box_kovt";
inline constexpr std::string_view v_mission_kovt = "mission_kovt";
inline constexpr std::string_view v_coin_kovt = "coin_kovt";
inline constexpr std::string_view v_gold_kovt = "gold_kovt";
inline constexpr std::string_view v_level_fail_kovt = "level_fail_kovt";
inline constexpr std::string_view v_buff_kovt = "buff_kovt";
inline constexpr std::string_view v_upgrade_dj_kovt = "upgrade_dj_kovt";
inline constexpr std::string_view v_level_up_kovt = "level_up_kovt";

// The banner, and the native ads of the home screen and of popups
inline constexpr std::string_view banner = "banner";
inline constexpr std::string_view mini_video = "mini_video";
// Also the default argument of OnHideMSG, so a plain call closes the ad that OnShowMSG opened.
inline constexpr std::string_view load_msg = "load_msg";

}  // namespace Vostrel::VideoData
