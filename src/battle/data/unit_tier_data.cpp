/*
 * Describes a tier, loads its templates on demand and gathers its bonuses. The two model paths are
 * checked while the fields are described, but loaded only when a template is asked for. Bonuses
 * come from the skin and the tier together; Init applies those marked for the tier itself and
 * passes over the rest, while AllBonuses returns the full list.
 */
#include "battle/data/unit_tier_data.h"

#include "battle/bonuses/bonus.h"
#include "battle/data/unit_progression_profile.h"
#include "meta/skins/skin_progression.h"
#include "platform/fields.h"
#include "platform/sprite.h"

namespace Vostrel {

namespace {

Ref<Template> TemplateAt(const std::string& path) {
    return path.empty() ? Ref<Template>() : Assets::TryLoad<Template>(path);
}

/// Templates are loaded only when a tier is used, but a misspelt path should show at once.
void DescribePath(Fields& f, std::string_view name, std::string& path) {
    f(name, path);
    if (!path.empty() && !Assets::Exists(path)) f.Refuse(name, "there is no file " + path);
}

}  // namespace

void UnitTierData::Describe(Fields& f) {
    f("tierName", tierName);
    DescribePath(f, "prefabResourcesPath", prefabResourcesPath);
    DescribePath(f, "uiPrefabPath", uiPrefabPath);
    f("icon", icon).Optional();
    f("overwriteProgressionProfile", overwriteProgressionProfile);
    f("progressionProfile", progressionProfile).Optional();
    f("drawBlockRange", drawBlockRange).Above(0);
    f("unitName", unitName);
    f("unitTierBonuses", unitTierBonuses);
    f("_UIScaleFactor", _UIScaleFactor);
    f("_UIOffset", _UIOffset);
    f("usePrefabsVariant", usePrefabsVariant);
    f("prefabVariantResourcesPath", prefabVariantResourcesPath);
}

Ref<Template> UnitTierData::prefab() const { return TemplateAt(prefabResourcesPath); }

// Only an empty uiPrefabPath falls back to the unit's own template; a path that fails to load does
// not.
Ref<Template> UnitTierData::uiPrefab() const { return uiPrefabPath.empty() ? prefab() : TemplateAt(uiPrefabPath); }

const std::vector<Ref<Template>>& UnitTierData::prefabVariant() {
    // An unset optional, not an empty vector, marks the first call, so a tier without variants is
    // not worked out each time.
    if (!_prefabVariant) _prefabVariant = GetPrefabVariants();
    return *_prefabVariant;
}

std::vector<Ref<Template>> UnitTierData::GetPrefabVariants() const {
    std::vector<Ref<Template>> variants;
    for (const std::string& path : prefabVariantResourcesPath) variants.push_back(TemplateAt(path));
    return variants;
}

std::vector<Ref<UnitBonus>> UnitTierData::AllBonuses() const {
    std::vector<Ref<UnitBonus>> all;
    // A tier may have no skin. The assignment copies, so the insert below leaves the skin's own
    // list alone.
    if (skinProgression) all = skinProgression->unitSkinBonuses;
    all.insert(all.end(), unitTierBonuses.begin(), unitTierBonuses.end());
    return all;
}

void UnitTierData::Init() {
    // Init can run again; starting from 0 keeps earlier modifiers from piling up.
    ResetBonus();
    for (const Ref<UnitBonus>& bonus : AllBonuses()) {
        if (bonus->applicationScript == BonusApplicationScript::UnitTierData) bonus->ApplyBonus(this);
    }
}

}  // namespace Vostrel
