/*
 * Credits items to the wallet and the save, and records one-time purchases there as flags. Single
 * items go through AddGameProduct; AddGamePackage sends a pack's contents down the same path.
 * NotifyPurchaseSucceed serves ShopButton, while NotifyProductPurchaseSucceed starts from a list
 * index, turns away what is owned and adds a pack's skins. None of these methods takes a payment.
 */
#include "meta/shop/shop_manager.h"

#include "bridge/ads_manager.h"
#include "kit/save/save_manager.h"
#include "level/flow/game_manager.h"
#include "meta/offers/offer_popups.h"
#include "meta/shop/screen_shop.h"
#include "meta/skins/barracks_manager.h"
#include "platform/fields.h"
#include "screens/framework/ui_manager.h"

namespace Vostrel {

using Item = ProductDetail::ShopItemType;
using Pack = ProductPackage::ShopPackageType;

void ProductPackage::Describe(Fields& f) {
    f("packageType", packageType);
    f("productList", productList);
}

void ShopManager::Describe(Fields& f) {
    f("shopProductList", shopProductList);
    f("productPackages", productPackages);
    f("starterPackPopup", starterPackPopup);
    f("starterPackSkins", starterPackSkins);
    f("dystopianPackSkins", dystopianPackSkins);
    f("defenderPackSkins", defenderPackSkins);
}

bool ShopManager::IsOwned(Item type) {
    const GameData& save = SaveManager::currentSave();
    switch (type) {
        case Item::NOADS:
            return save.gotNoAds;
        case Item::STARTERPACK:
            return save.gotStarterPack;
        case Item::DYSTOPIANPACK:
            return save.gotDystopianPack;
        case Item::DEFENDERPACK:
            return save.gotDefenderPack;
        // Gems, tickets and the other kinds can be had repeatedly, so they do not count as owned.
        default:
            return false;
    }
}

void ShopManager::AddGameProduct(const ProductDetail& product) {
    GameManager& wallet = *GameManager::Instance();
    switch (product.type) {
        case Item::GEM:
            wallet.AddGems(product.count);
            break;
        case Item::TICKET:
            wallet.AddTickets(product.count);
            break;
        case Item::NUKE:
            wallet.AddNukeTokens(product.count);
            break;
        case Item::SPECIAL:
            wallet.AddSpecialTokens(product.count);
            break;
        case Item::NOADS:
            SaveManager::currentSave().gotNoAds = true;
            AdsManager::Instance()->NotifyNoAdBuy();
            break;
        // Kinds without a case credit nothing, yet the save is still written below.
        default:
            break;
    }
    SaveManager::SaveGame();
}

// The flag is set before the contents are credited, so the saves made by AddGameProduct include
// it. UpdatePackSection reads the flags and therefore comes later. The package's own type picks
// the flag; `product` is only passed on to the popup.
void ShopManager::AddGamePackage(const ProductDetail& product, const ProductPackage& package) {
    GameData& save = SaveManager::currentSave();
    switch (package.packageType) {
        case Pack::DEFENDER_PACK:
            save.gotDefenderPack = true;
            break;
        case Pack::DYSTOPIAN_PACK:
            save.gotDystopianPack = true;
            break;
        case Pack::STARTER_PACK:
            save.gotStarterPack = true;
            starterPackPopup->HidePopup();
            break;
    }
    for (const ProductDetail& item : package.productList) AddGameProduct(item);
    UIManager::Instance()->Screens().shopScreen->UpdatePackSection();
    UIManager::Instance()->DisplayCongratulationPopup(product, &package);
}

void ShopManager::NotifyPurchaseSucceed(const ProductDetail& product) {
    AddGameProduct(product);
    UIManager::Instance()->DisplayCongratulationPopup(product);
}

void ShopManager::NotifyProductPurchaseSucceed(int index) {
    // An index outside the list throws std::out_of_range.
    const ProductDetail& product = shopProductList.at(index);
    if (IsOwned(product.type)) return;
    const auto grantPack = [&](Pack pack, const std::vector<Ref<SkinProgression>>& skins) {
        // The enum value serves as the index: STARTER_PACK is 0 and takes the first package, so
        // the list has to keep the order of the enum.
        AddGamePackage(product, productPackages.at(static_cast<std::size_t>(pack)));
        BuySkin(skins);
    };
    switch (product.type) {
        case Item::STARTERPACK:
            return grantPack(Pack::STARTER_PACK, starterPackSkins);
        case Item::DYSTOPIANPACK:
            return grantPack(Pack::DYSTOPIAN_PACK, dystopianPackSkins);
        case Item::DEFENDERPACK:
            return grantPack(Pack::DEFENDER_PACK, defenderPackSkins);
        // Anything but a pack is credited without a congratulation popup.
        default:
            return AddGameProduct(product);
    }
}

// Skins already unlocked are passed over, so they do not change what the player has equipped. A
// newly unlocked one is equipped at once; of two for the same unit, the later in the list stays
// on.
void ShopManager::BuySkin(const std::vector<Ref<SkinProgression>>& skins) {
    const Ref<BarracksManager> barracks = BarracksManager::Instance();
    if (!barracks) return;
    for (const auto& skin : skins) {
        if (barracks->IsSkinUnlocked(skin->unitType, skin->skinType)) continue;
        barracks->UnlockSkin(skin->unitType, skin->skinType);
        barracks->SelectSkin(skin->unitType, skin->skinType);
    }
}

}  // namespace Vostrel
