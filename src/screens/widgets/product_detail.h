#pragma once

#include "screens/declarations.h"

namespace Vostrel {

/// One item of the shop.
struct ProductDetail {
    enum class ShopItemType { GEM, TICKET, NUKE, SPECIAL, NOADS, SKIN, STARTERPACK, DYSTOPIANPACK, DEFENDERPACK, Gold };

    void Describe(Fields& f);

    ShopItemType type = ShopItemType::GEM;
    float cost = 0;  // in gems
    int count = 0;
    Ref<Sprite> customIcon = {};
};

}  // namespace Vostrel
