/*
 * Adds the notification badge to the fields that UIButton describes.
 */
#include "meta/skins/barracks_button.h"

#include "platform/fields.h"

namespace Vostrel {

void BarracksButton::Describe(Fields& f) {
    UIButton::Describe(f);
    f("Notification", Notification);
}

}  // namespace Vostrel
