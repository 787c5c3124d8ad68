#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/namespaces.h"
#include "platform/template.h"

namespace platform {
class Sprite;
}

namespace Vostrel {

class SkinProgression;
class UnitBonus;
class UnitProgressionProfile;

/// One tier of one skin: what a unit is made from, and what it gets on top of its level.
class UnitTierData : public Asset {
public:
    void Describe(Fields& f) override;

    /// Empty when the path leads to no file.
    Ref<Template> prefab() const;
    /// The model for menus: the unit's own template unless `uiPrefabPath` names another.
    Ref<Template> uiPrefab() const;
    /// `GetPrefabVariants()`, kept from the first call.
    const std::vector<Ref<Template>>& prefabVariant();
    std::vector<Ref<Template>> GetPrefabVariants() const;

    /// The skin's bonuses, then the tier's own.
    std::vector<Ref<UnitBonus>> AllBonuses() const;
    int AllBonusCount() const { return static_cast<int>(AllBonuses().size()); }
    /// Works out `priceMod` anew from the bonuses.
    void Init();
    void ResetBonus() { priceMod = 0; }

    /// The tier as players count it, from 1.
    int UITier() const { return tier + 1; }

    std::string tierName;
    std::string prefabResourcesPath;
    std::string uiPrefabPath;
    Ref<Sprite> icon;
    bool overwriteProgressionProfile = false;
    Ref<UnitProgressionProfile> progressionProfile;  // a skin's tier without one gets its kind's default
    float drawBlockRange = 0.5f;                     // metres between two units along a stroke
    std::string unitName;                            // keys the pools and the saved records
    std::vector<Ref<UnitBonus>> unitTierBonuses;
    int priceMod = 0;  // added to the price in energy
    float _UIScaleFactor = 1;
    Vec3 _UIOffset;
    bool usePrefabsVariant = false;
    std::vector<std::string> prefabVariantResourcesPath;

    /// Set by the skin.
    Ref<SkinProgression> skinProgression;
    int tier = 0;

private:
    std::optional<std::vector<Ref<Template>>> _prefabVariant;
};

class UnitEnnemyData : public UnitTierData {};

}  // namespace Vostrel
