#pragma once

#include <vector>

#include "kit/core/singleton.h"
#include "meta/declarations.h"
#include "screens/widgets/product_detail.h"

namespace Vostrel {

struct ProductPackage {
    enum class ShopPackageType { STARTER_PACK, DYSTOPIAN_PACK, DEFENDER_PACK };

    void Describe(Fields& f);

    ShopPackageType packageType = ShopPackageType::STARTER_PACK;
    std::vector<ProductDetail> productList;
};

/// Credits what the shop hands out. The price is the business of the button that asks.
class ShopManager : public Singleton<ShopManager> {
public:
    /// The places of the packs in `shopProductList`.
    static constexpr int STARTER_PACK_INDEX = 5, DYSTOPIAN_PACK_INDEX = 6, DEFENDER_PACK_INDEX = 7;

    void Describe(Fields& f) override;

    /// Whether this is something that can be had only once, and the player has it.
    static bool IsOwned(ProductDetail::ShopItemType type);

    /// Credits one item and saves. Skins, packs and gold are credited elsewhere.
    void AddGameProduct(const ProductDetail& product);
    void AddGamePackage(const ProductDetail& product, const ProductPackage& package);
    /// Credits the item and congratulates.
    void NotifyPurchaseSucceed(const ProductDetail& product);
    /// Grants an entry of `shopProductList`; a pack comes with its skins, and only once.
    void NotifyProductPurchaseSucceed(int index);
    /// Unlocks and equips those that are locked.
    void BuySkin(const std::vector<Ref<SkinProgression>>& skins);

    std::vector<ProductDetail> shopProductList;
    std::vector<ProductPackage> productPackages;  // in the order of `ShopPackageType`
    std::vector<Ref<SkinProgression>> starterPackSkins, dystopianPackSkins, defenderPackSkins;

private:
    Ref<PopupStarterPack> starterPackPopup;
};

/// The place for a store that takes money; this game has none.
class PurchaseManager : public Component {
public:
    void OnProductsRetrieved() {}
};

}  // namespace Vostrel
