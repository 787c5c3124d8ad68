#pragma once

#include <vector>

#include "screens/widgets/product_detail.h"

namespace Vostrel {

/// Sells its item for gems when the `UIButton` on its object is clicked.
class ShopButton : public Component {
public:
    /// Every shop button that has been active and still exists.
    static std::vector<Ref<ShopButton>>& list();

    void Describe(Fields& f) override;

    void UIButton_OnClick();
    /// Enables the button above the cost and disables it below.
    void NotifyGemAmountChange(double total);
    Ref<UIButton> UiButton() const { return uiButton; }

    /// The gems are taken; the item is credited next.
    BindableEvent<> OnBuy;
    BindableEvent<> OnMissingCurrency;

    ProductDetail productDetail;
    bool redirectToShop = true;  // too few gems lead to the shop's gem section

private:
    void Loaded() override;
    void Created() override;
    void Started() override;
    void Destroyed() override;

    Ref<UIButton> uiButton;
};

/// Deactivates the offer of something that can be had only once, as soon as the player has it.
class HideWhenOwned : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Enabled() override { Frame(); }
    void Frame() override;

    ProductDetail::ShopItemType item = ProductDetail::ShopItemType::NOADS;
};

}  // namespace Vostrel
