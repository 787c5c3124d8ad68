/*
 * Sells an item for gems on a click and switches the button by the gem total. A click passes the
 * ownership test and the price test, then takes the gems, raises OnBuy and has ShopManager credit
 * the item. Loaded has to find the UIButton first, since the later methods use it untested.
 */
#include "meta/shop/shop_button.h"

#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/game_manager.h"
#include "meta/shop/shop_manager.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/run_state.h"
#include "screens/framework/ui_manager.h"

namespace Vostrel {

std::vector<Ref<ShopButton>>& ShopButton::list() { return RunState<std::vector<Ref<ShopButton>>>(); }

void ShopButton::Describe(Fields& f) {
    f("productDetail", productDetail);
    f("redirectToShop", redirectToShop);
    f("OnBuy", OnBuy);
    f("OnMissingCurrency", OnMissingCurrency);
}

void ShopButton::Loaded() {
    uiButton = Get<UIButton>();
    if (!uiButton) throw std::invalid_argument("needs a UIButton on its object");
}

void ShopButton::Created() { list().emplace_back(this); }

void ShopButton::Started() { uiButton->OnClick.Add(this, &ShopButton::UIButton_OnClick); }

void ShopButton::Destroyed() { std::erase(list(), Ref<ShopButton>(this)); }

void ShopButton::UIButton_OnClick() {
    if (ShopManager::IsOwned(productDetail.type)) return;
    // Having exactly the cost is enough: 50 gems buy an item of 50.
    if (SaveManager::currentSave().Gems() < productDetail.cost) {
        SoundGroups::Play("Refuse");
        OnMissingCurrency();
        UIManager::Instance()->DisplayNoGemPopup(redirectToShop);
        return;
    }
    GameManager::Instance()->LooseGems(productDetail.cost);
    OnBuy();
    ShopManager::Instance()->NotifyPurchaseSucceed(productDetail);
}

// Calls Enable only on a change. At a cost of 50, 51 enables, 49 disables and 50 leaves the button
// as it is.
void ShopButton::NotifyGemAmountChange(double total) {
    const bool affordable = total > productDetail.cost;
    if (total != productDetail.cost && affordable != uiButton->IsEnabled) uiButton->Enable(affordable);
}

void HideWhenOwned::Describe(Fields& f) { f("item", item); }

// Polls each frame. Kinds that IsOwned never reports, such as gems, stay visible.
void HideWhenOwned::Frame() {
    if (ShopManager::IsOwned(item)) Owner().SetActive(false);
}

}  // namespace Vostrel
