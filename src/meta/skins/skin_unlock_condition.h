#pragma once

#include <string>

#include "battle/data/unit_type.h"
#include "kit/namespaces.h"
#include "meta/skins/skin_type.h"
#include "platform/asset.h"

namespace Vostrel {

class SkinProgression;

/// When the condition of a locked skin is tested again.
enum class SkinUnlockConditionEvent { None, OnSkinProgressionComplete };

/// What a locked skin waits for. As it stands it is never tested, and only describes a skin that comes with a pack.
class SkinUnlockCondition : public Asset {
public:
    void Describe(Fields& f) override;

    virtual bool UnlockPredicate() const { return true; }
    /// Whether the new-skin popup, which equips the skin, is due.
    virtual bool EquipPopupPredicate(Ref<SkinProgression> /*skinProgression*/) const { return false; }

    std::string description;
    SkinUnlockConditionEvent skinUnlockConditionEvent = SkinUnlockConditionEvent::None;
};

/// Another skin must reach its last tier.
class SkinUnlockConditionOtherSkinComplete : public SkinUnlockCondition {
public:
    SkinUnlockConditionOtherSkinComplete() {
        skinUnlockConditionEvent = SkinUnlockConditionEvent::OnSkinProgressionComplete;
    }
    void Describe(Fields& f) override;

    bool UnlockPredicate() const override;
    bool EquipPopupPredicate(Ref<SkinProgression> skinProgression) const override;

    SkinType skinType = SkinType::Default;
    UnitType unitType = UnitType::None;
};

}  // namespace Vostrel
