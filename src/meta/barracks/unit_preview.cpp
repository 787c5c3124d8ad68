/*
 * Builds a tier's model for display in a menu and animates its appearance. Create makes a still
 * model at its parent's origin, and Grow then moves it to the tier's offset and returns the tween
 * that scales it up. SkinShowcase runs the two in turn as soon as it is created.
 */
#include "meta/barracks/unit_preview.h"

#include "battle/data/unit_tier_data.h"
#include "battle/units/unit.h"
#include "kit/core/utils.h"
#include "meta/skins/skin_progression.h"
#include "platform/animation.h"
#include "platform/fields.h"

namespace Vostrel {

void LayerHelper::SetLayerRecursively(Ref<Object> object, Layer layer) {
    LayerUtils::SetLayerRecursively(object, layer);
}

Ref<Object> UnitPreview::Create(const UnitTierData& tierData, Ref<Object> parent, Layer layer) {
    const Ref<Object> preview = Instantiate(tierData.uiPrefab(), parent);
    preview->SetLocalPosition({});
    preview->SetLocalRotation({});
    const Ref<Unit> unit = preview->Get<Unit>();
    if (unit) {
        unit->SetOn(false);
        unit->Body()->SetLocalPosition({});
        if (unit->clipPlayer) unit->clipPlayer->SetOn(true);
        if (unit->fakeShadow) unit->fakeShadow->SetActive(false);
    }
    // With a unit, the layer goes to its model alone; a prefab without one gets it on the whole
    // preview.
    LayerHelper::SetLayerRecursively(unit ? unit->model : preview, layer);
    return preview;
}

Tween UnitPreview::Grow(Ref<Object> preview, const UnitTierData& tierData, float duration) {
    preview->SetLocalPosition(tierData._UIOffset);
    preview->SetLocalScale(0);
    return Tweens::Scale(preview, tierData._UIScaleFactor, duration).SetEase(Ease::OutBack);
}

void SkinShowcase::Describe(Fields& f) { f("skin", skin); }

void SkinShowcase::Created() {
    // The skin needs at least one tier, as the first is taken without a check.
    const UnitTierData& tierData = *skin->unitTierDatas.at(0);
    UnitPreview::Grow(UnitPreview::Create(tierData, Owner(), Layer::UI), tierData, 0.4f).Unscaled();
}

}  // namespace Vostrel
