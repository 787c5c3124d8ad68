#pragma once

#include "meta/declarations.h"
#include "platform/tween.h"

namespace Vostrel {

namespace LayerHelper {
void SetLayerRecursively(Ref<Object> object, Layer layer);
}

/// A tier's model, standing in a menu.
namespace UnitPreview {

/// The model under `parent`, drawn on `layer`. A unit in it is switched off, and only plays its clips.
Ref<Object> Create(const UnitTierData& tierData, Ref<Object> parent, Layer layer);
/// Puts it at the tier's offset, and grows it from nothing to the tier's scale.
Tween Grow(Ref<Object> preview, const UnitTierData& tierData, float duration);

}  // namespace UnitPreview

/// Stands a skin's first tier on its object, to show what a pack holds.
class SkinShowcase : public Component {
public:
    void Describe(Fields& f) override;

    Ref<SkinProgression> skin;

private:
    void Created() override;
};

}  // namespace Vostrel
