/*
 * Declares a toast with one text for each shop section, all shown on the same label.
 */
#pragma once

#include <string>

#include "screens/declarations.h"

namespace Vostrel {

/// The toast that explains a section of the shop.
class PopupDescription : public Component {
public:
    // Each value needs its text in TextOf, which tests them one by one.
    enum class PopupDescriptionType { Tickets, SpecialWeapons, Packs, Gems };

    void Describe(Fields& f) override;
    void DisplayPopup(PopupDescriptionType type);

private:
    // Returns a reference to a member, valid only as long as this component lives.
    const std::string& TextOf(PopupDescriptionType type) const;

    Ref<Label> txtDescription;
    std::string descriptionTickets = "Tickets allow you to skip the rewarded ads!";
    std::string descriptionSpecialWeapons = "Using them helps a lot during levels!";
    std::string descriptionPack = "Priceless value. Please note that some offers are for a limited time only.";
    std::string descriptionGems = "The most valuable items can be purchased with gems.";
};

}  // namespace Vostrel
