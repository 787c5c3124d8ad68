#pragma once

#include "kit/core/singleton.h"
#include "meta/skins/barracks_profile.h"

namespace Vostrel {

struct SkinProgressionData;

enum class BarracksProgresionMode { NoBarracks_OldProg, NoBarracks_NewProg, Barracks };

/// Keeps the rules of skins: their saved levels, the tiers that follow from those, and which skin is equipped.
/// Level -1 is locked, and a skin stops at the first level of its last tier. Every change is saved with its frame.
/// The player's record and the unit catalogue must be there before it is created.
class BarracksManager : public Singleton<BarracksManager> {
public:
    void Describe(Fields& f) override;

    /// Whether the menus speak of tiers.
    bool EnableBarracks() const { return barracksProgresionMode == BarracksProgresionMode::Barracks; }

    const SkinList& GetSkinProgressions(UnitType unitType) const;
    Ref<SkinProgression> GetSkinProgression(UnitType unitType, SkinType skinType) const;
    SkinProgressionData& GetSkinProgressionData(UnitType unitType, SkinType skinType) const;
    int GetSkinPrice(UnitType unitType, SkinType skinType) const;
    /// The number of its tiers.
    int GetSkinCount(UnitType unitType, SkinType skinType) const;
    int GetSkinLevel(UnitType unitType, SkinType skinType) const;
    /// From 0, and -1 while locked.
    int GetSkinTier(UnitType unitType, SkinType skinType) const;
    Ref<UnitTierData> GetUnitTierData(UnitType unitType, SkinType skinType) const;
    bool IsSkinUnlocked(UnitType unitType, SkinType skinType) const { return GetSkinLevel(unitType, skinType) >= 0; }
    bool IsSkinMaxedUp(UnitType unitType, SkinType skinType) const;
    bool IsSelected(UnitType unitType, SkinType skinType) const { return GetCurrentSkinType(unitType) == skinType; }
    bool HasAlreadyBeenSelected(UnitType unitType, SkinType skinType) const;

    /// The equipped skin; the first of its kind when the save names one that the catalogue lacks.
    SkinType GetCurrentSkinType(UnitType unitType) const;
    Ref<SkinProgression> GetCurrentSkinProgression(UnitType unitType) const;
    int GetCurrentSkinLevel(UnitType unitType) const { return GetSkinLevel(unitType, GetCurrentSkinType(unitType)); }
    int GetCurrentSkinTier(UnitType unitType) const { return GetSkinTier(unitType, GetCurrentSkinType(unitType)); }
    bool IsCurrentSkinMaxedUp(UnitType unitType) const { return IsSkinMaxedUp(unitType, GetCurrentSkinType(unitType)); }
    /// What every unit of that kind is built from.
    Ref<UnitTierData> GetCurrentUnitTierData(UnitType unitType) const;

    /// The caller makes sure that the skin is unlocked.
    void SelectSkin(UnitType unitType, SkinType skinType);
    /// True when that unlocked the skin or took it to a new tier.
    bool LevelUpSkin(UnitType unitType, SkinType skinType);
    bool LevelUpSkin(UnitType unitType) { return LevelUpSkin(unitType, GetCurrentSkinType(unitType)); }
    void UnlockSkin(UnitType unitType, SkinType skinType) { LevelUpSkin(unitType, skinType); }
    /// Takes the equipped skin to its next tier; an error line at the last.
    void TierUpSkin(UnitType unitType);

    Event<UnitType, SkinType> OnSkinSelection;
    Event<UnitType, SkinType, int> OnSkinTierChange;  // with the new tier
    Event<UnitType, SkinType> OnSkinProgressionComplete;
    Event<UnitType, SkinType> OnSkinUnlock;

    Ref<BarracksProfile> barracksProfile;
    Ref<BarracksProfile> noBarracks_OldProgProfile;
    Ref<BarracksProfile> noBarracks_NewProgProfile;
    BarracksProgresionMode barracksProgresionMode = BarracksProgresionMode::Barracks;
    Ref<BarracksProfile> currentBarracksProfile;  // chosen at creation

protected:
    void Created() override;

private:
    Ref<BarracksProfile> ProfileOfMode() const;
    void CreateEmptySkinProgressionData();
    void InitPorgressionProfiles();
    void SetDefaultSkin();
};

}  // namespace Vostrel
