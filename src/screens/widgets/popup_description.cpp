/*
 * Puts the text of the chosen shop section on the label and lets the toast fade in and out.
 */
#include "screens/widgets/popup_description.h"

#include "kit/ui/ui_utils.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace Vostrel {

void PopupDescription::Describe(Fields& f) {
    f("txtDescription", txtDescription);
    f("descriptionTickets", descriptionTickets);
    f("descriptionSpecialWeapons", descriptionSpecialWeapons);
    f("descriptionPack", descriptionPack);
    f("descriptionGems", descriptionGems);
}

void PopupDescription::DisplayPopup(PopupDescriptionType type) {
    constexpr float FADE_SECONDS = 0.3f, SHOWN_SECONDS = 2;
    txtDescription->text = TextOf(type);
    // The fade acts on the CanvasGroup of this component's own object, so one must be there.
    UIUtils::DisplayAndHidePopup(Get<CanvasGroup>(), FADE_SECONDS, SHOWN_SECONDS);
}

// Gems has no test of its own and is the fallback, so a type added without a line here would show
// the gem text.
const std::string& PopupDescription::TextOf(PopupDescriptionType type) const {
    if (type == PopupDescriptionType::Tickets) return descriptionTickets;
    if (type == PopupDescriptionType::SpecialWeapons) return descriptionSpecialWeapons;
    if (type == PopupDescriptionType::Packs) return descriptionPack;
    return descriptionGems;
}

}  // namespace Vostrel
