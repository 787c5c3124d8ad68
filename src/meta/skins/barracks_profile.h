#pragma once

#include <utility>
#include <vector>

#include "meta/skins/skin_progression.h"

namespace Vostrel {

/// The skins of one kind of unit, in display order.
using SkinList = std::vector<std::pair<SkinType, Ref<SkinProgression>>>;

struct UnitTypeSkins {
    void Describe(Fields& f);

    UnitType unitType = UnitType::None;
    std::vector<Ref<SkinProgression>> skins;
};

/// A whole catalogue of skins. Its look-ups need `PopulateMap`, and log and throw for what it lacks.
class BarracksProfile : public Asset {
public:
    void Describe(Fields& f) override;

    /// Also gives each skin its kind, and each tier without a progression profile the default of that kind.
    void PopulateMap();
    const std::vector<std::pair<UnitType, SkinList>>& SkinMap() const { return skinMap; }

    const SkinList& GetSkinProgressions(UnitType unitType) const;
    Ref<SkinProgression> GetSkinProgression(UnitType unitType, SkinType skinType) const;
    bool HasSkin(UnitType unitType, SkinType skinType) const;
    /// A locked skin, whose tier is negative, has its first tier.
    Ref<UnitTierData> GetUnitTierData(UnitType unitType, SkinType skinType, int skinTier) const;
    int UnitTierCount(UnitType unitType, SkinType skinType) const;

    std::vector<UnitTypeSkins> skinLists;
    int skinLevelPerTier = 3;

private:
    void Loaded() override;

    std::vector<std::pair<UnitType, SkinList>> skinMap;
};

}  // namespace Vostrel
