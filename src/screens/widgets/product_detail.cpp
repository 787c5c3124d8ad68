/*
 * Binds a shop item's fields, with cost and count bounded at zero and the icon optional.
 */
#include "screens/widgets/product_detail.h"

#include "platform/fields.h"
#include "platform/sprite.h"

namespace Vostrel {

void ProductDetail::Describe(Fields& f) {
    f("type", type);
    f("cost", cost).AtLeast(0);
    f("count", count).AtLeast(0);
    f("customIcon", customIcon).Optional();
}

}  // namespace Vostrel
