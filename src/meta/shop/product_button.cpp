/*
 * Sells a shop item for a number of rewarded videos, fakeID, instead of money. TERMS maps the item
 * type to its ad placement, counter and pack. Each finished video raises a counter kept in the
 * preferences; the last one resets it and grants the item, and the label follows the count. For
 * gold, the amount is worked out anew whenever the button is enabled.
 */
#include "meta/shop/product_button.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_utils.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/flow/so_economy.h"
#include "meta/shop/shop_manager.h"
#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/storage.h"
#include "platform/ui.h"

namespace Vostrel {

namespace {

using Item = ProductDetail::ShopItemType;

/// How one kind of item is earned.
struct Terms {
    Item type;
    std::string_view placement;
    std::string_view counter;    // its preference key, before the number of videos
    std::string_view statistic;  // of a currency
    int packIndex = 0;           // of a pack
};

// The packs share one counter name, so two of them count apart only if their fakeID differs. A new
// kind of item needs a row here before a button can offer it.
constexpr std::array TERMS{
    Terms{Item::GEM, VideoData::v_gift_kovt, "gen", "diamond"},
    Terms{Item::Gold, VideoData::v_shop_kovt, "gold", "gold"},
    Terms{Item::STARTERPACK, VideoData::v_sign_kovt, "pack", "", ShopManager::STARTER_PACK_INDEX},
    Terms{Item::DYSTOPIANPACK, VideoData::v_skin_kovt, "pack", "", ShopManager::DYSTOPIAN_PACK_INDEX},
    Terms{Item::DEFENDERPACK, VideoData::v_box_kovt, "pack", "", ShopManager::DEFENDER_PACK_INDEX},
};

/// Null for an item that videos don't earn.
const Terms* TermsOf(Item type) {
    const auto found = std::ranges::find(TERMS, type, &Terms::type);
    return found == TERMS.end() ? nullptr : &*found;
}

}  // namespace

void ProductButton::Describe(Fields& f) {
    f("fakeID", fakeID).AtLeast(1);
    f("genCount", genCount).AtLeast(0);
    f("imgVideo", imgVideo);
    f("numTxt", numTxt);
    f("numberTxt", numberTxt).Optional();
    f("shopType", shopType);
    // The other methods use TermsOf without a null check and rely on this refusal.
    if (!TermsOf(shopType)) f.Refuse("shopType", "cannot be earned with videos");
}

void ProductButton::Expose(Methods& m) { m("FakePurcharseSucceed", this, &ProductButton::FakePurcharseSucceed); }

void ProductButton::Enabled() {
    if (shopType == Item::Gold) UpdateGoldAmount();
    ShowCount(VideosWatched());
    OVRAManager::instance()->CheckAdReady(imgVideo);
}

std::string ProductButton::CounterKey() const { return fmt::format("{}{}", TermsOf(shopType)->counter, fakeID); }

// A stored count can exceed the present goal: 5 with a fakeID of 3 reads as 2, one video short of
// the reward. fakeID is at least 1, which keeps the range valid.
int ProductButton::VideosWatched() const { return std::clamp(Preferences::GetInt(CounterKey()), 0, fakeID - 1); }

void ProductButton::UpdateGoldAmount() {
    const int lastLevel = SavedLevel() - 1;
    const double reward = LevelManager::Instance()->economySettings->GetSuccessRewardAtLevel(lastLevel);
    const float forExtraVideos = static_cast<float>(fakeID - 1) * 0.3f;
    // With a level reward of 100, one video gives 100 * 3 * 1.2 = 360 coins; a fakeID of 3 adds
    // 0.6 to the factor and gives 100 * 3 * 1.8 = 540. This replaces the configured genCount.
    genCount = ToInt(reward * 3.0 * (forExtraVideos + 1.2));
    if (numberTxt) numberTxt->text = UIUtils::KiloFormat(genCount);
}

void ProductButton::ShowCount(int watched) { numTxt->text = fmt::format("{}/{}", watched, fakeID); }

void ProductButton::FakePurcharseSucceed() {
    // The shop may be gone when the video ends, so the callback tests its Ref before counting.
    OVRAManager::instance()->OnShowAd(TermsOf(shopType)->placement, [self = Ref<ProductButton>(this)] {
        if (self) self->OnVideoWatched();
    });
}

void ProductButton::OnVideoWatched() {
    const std::string_view statistic = TermsOf(shopType)->statistic;
    if (!statistic.empty()) OVRAManager::instance()->OnTjCustom("self_Shop", statistic, NumberText(fakeID));
    // With a fakeID of 3 the count goes 0, 1, 2 and back to 0, and that return to 0 is what
    // grants. With a fakeID of 1 each video does.
    const int watched = (VideosWatched() + 1) % fakeID;
    Preferences::SetInt(CounterKey(), watched);  // first, so that no kill leaves the videos counted and paid
    if (watched == 0) Grant();
    ShowCount(watched);
}

void ProductButton::Grant() {
    // Gold is added to the player's coins here, before the shop is told; gems go through the
    // notification alone, and packs are named by their index.
    if (shopType == Item::Gold) GameManager::Instance()->AddCoins(genCount);
    if (shopType == Item::Gold || shopType == Item::GEM) {
        ShopManager::Instance()->NotifyPurchaseSucceed({shopType, 0, genCount});
    } else {
        ShopManager::Instance()->NotifyProductPurchaseSucceed(TermsOf(shopType)->packIndex);
    }
}

}  // namespace Vostrel
