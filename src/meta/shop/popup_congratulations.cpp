/*
 * Shows a purchase on one of several panels, all children of a single popup. DisplayPopup
 * activates the object, which wires the OK button through Enabled, then hides every panel and
 * shows the one for the package or the item. Close tells its listeners and deactivates the object,
 * which unwires the button.
 */
#include "meta/shop/popup_congratulations.h"

#include <array>

#include "kit/ui/ui_button.h"
#include "meta/shop/shop_manager.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/ui.h"

namespace Vostrel {

void PopupCongratulations::Describe(Fields& f) {
    f("ticketT", ticketT);
    f("gemT", gemT);
    f("specialT", specialT);
    f("nukeT", nukeT);
    f("goldT", goldT);
    f("starterPackPanel", starterPackPanel);
    f("dystopianPackPanel", dystopianPackPanel);
    f("defenderPackPanel", defenderPackPanel);
    f("skinT", skinT);
    f("noAdsT", noAdsT);
    f("txtTicket", txtTicket);
    f("txtGem", txtGem);
    f("txtSpecial", txtSpecial);
    f("txtNuke", txtNuke);
    f("txtGold", txtGold);
    f("imgSkin", imgSkin);
    f("btnOk", btnOk);
}

void PopupCongratulations::Enabled() { btnOk->OnClick.Add(this, &PopupCongratulations::Close); }

void PopupCongratulations::Disabled() { btnOk->OnClick.RemoveAll(this); }

void PopupCongratulations::DisplayPopup(const ProductDetail& product, const ProductPackage* package) {
    Owner().SetActive(true);
    SoundGroups::Play("Purchase");
    const std::array packPanels{starterPackPanel, dystopianPackPanel, defenderPackPanel};
    // The popup is reused, so a panel left from the previous purchase would show beside the new
    // one.
    for (const auto& panel : packPanels) panel->SetActive(false);
    for (const auto& panel : {ticketT, gemT, specialT, nukeT, goldT, skinT, noAdsT}) panel->SetActive(false);
    if (package) {
        // The package type serves as an index, so the array must keep the order of that enum:
        // value 0 is the starter pack, 2 the defender pack. A value past the end makes at() throw.
        packPanels.at(static_cast<std::size_t>(package->packageType))->SetActive(true);
    } else {
        ShowProduct(product);
    }
}

void PopupCongratulations::ShowProduct(const ProductDetail& product) {
    const auto showCount = [&product](Object& panel, Label& count) {
        panel.SetActive(true);
        count.text = NumberText(product.count);
    };
    using Item = ProductDetail::ShopItemType;
    switch (product.type) {
        case Item::GEM:
            return showCount(*gemT, *txtGem);
        case Item::TICKET:
            return showCount(*ticketT, *txtTicket);
        case Item::NUKE:
            return showCount(*nukeT, *txtNuke);
        case Item::SPECIAL:
            return showCount(*specialT, *txtSpecial);
        case Item::Gold:
            return showCount(*goldT, *txtGold);
        case Item::NOADS:
            return noAdsT->SetActive(true);
        // A skin has no count to show; its icon stands in for the text.
        case Item::SKIN:
            imgSkin->sprite = product.customIcon;
            return skinT->SetActive(true);
        // A pack type passed without its package ends here, and the popup opens with no panel.
        default:
            return;
    }
}

void PopupCongratulations::Close() {
    // Raised while the popup is still active, so listeners run before Disabled does.
    OnClose();
    Owner().SetActive(false);
}

}  // namespace Vostrel
