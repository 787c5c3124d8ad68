#pragma once

#include "meta/declarations.h"

namespace Vostrel {

struct ProductDetail;
struct ProductPackage;

/// Shows what the player has just received.
class PopupCongratulations : public Component {
public:
    void Describe(Fields& f) override;

    /// `package` is null for a single item.
    void DisplayPopup(const ProductDetail& product, const ProductPackage* package = nullptr);
    void Close();

    Event<> OnClose;

private:
    void Enabled() override;
    void Disabled() override;
    void ShowProduct(const ProductDetail& product);

    Ref<Object> ticketT, gemT, specialT, nukeT, goldT, skinT, noAdsT;
    Ref<Object> starterPackPanel, dystopianPackPanel, defenderPackPanel;
    Ref<Label> txtTicket, txtGem, txtSpecial, txtNuke, txtGold;
    Ref<Image> imgSkin;
    Ref<UIButton> btnOk;
};

}  // namespace Vostrel
