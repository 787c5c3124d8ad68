/*
 * Lists the fields of each kind of skin item and applies a scheme to a light, whose colour and
 * shadow strength change together.
 */
#include "kit/color_skins/skin_items.h"

#include "platform/fields.h"
#include "platform/sprite.h"

namespace TRAMELGameKit {

void SkinItemColor::Describe(Fields& f) {
    f("mat", mat);
    f("skins", skins);
}

void SkinItemCustomParam::Describe(Fields& f) {
    // The base adds the material and its colours, which `Apply` needs too.
    SkinItemColor::Describe(f);
    f("param", param).NotEmpty();
}

void SkinItemLightColor::Describe(Fields& f) {
    f("lightItem", lightItem);
    f("skins", skins);
    f("shadowStrengths", shadowStrengths);
}

void SkinItemLightColor::Apply(int scheme) {
    // `at` throws for a scheme past the end of either list, so check it against `SchemeCount`
    // first.
    lightItem->color = skins.at(scheme);
    lightItem->shadowStrength = shadowStrengths.at(scheme);
}

void SkinItemReplaceMaterial::Describe(Fields& f) {
    f("currentMaterial", currentMaterial);
    f("mats", mats);
}

void SkinItemReplaceTexture::Describe(Fields& f) {
    f("mat", mat);
    f("texs", texs);
}

}  // namespace TRAMELGameKit
