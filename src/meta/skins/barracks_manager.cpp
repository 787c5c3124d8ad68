/*
 * Tracks how far each unit's skins are levelled and which one is equipped. The profile chosen by
 * the mode supplies the skin lists and tiers, while levels, prices and choices live in the save.
 * Created has to build the profile's map and the save records before any query, as the getters
 * rely on both. LevelUpSkin saves first and then raises the events for an unlock, a new tier or a
 * finished skin.
 */
#include "meta/skins/barracks_manager.h"

#include <algorithm>

#include "battle/data/unit_helper.h"
#include "kit/save/save_manager.h"
#include "meta/skins/barracks_button.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"

namespace Vostrel {

namespace {

SkinType& EquippedSkin(UnitType unitType) {
    return SaveManager::GetUnitData(UnitHelper::TypeToName(unitType))._skinType;
}

void ShowNewSkinBadge() {
    const Ref<UIManager> ui = UIManager::Instance();
    if (ui) ui->Screens().upgradeScreen->barracksButton->ShowNotification();
}

}  // namespace

void BarracksManager::Describe(Fields& f) {
    f("barracksProfile", barracksProfile).Optional();
    f("noBarracks_OldProgProfile", noBarracks_OldProgProfile).Optional();
    f("noBarracks_NewProgProfile", noBarracks_NewProgProfile).Optional();
    f("barracksProgresionMode", barracksProgresionMode);
    // Only the selected mode's profile is required, and Created uses it without a null test.
    if (!ProfileOfMode()) f.Refuse("barracksProgresionMode", "has no profile");
}

void BarracksManager::Created() {
    Singleton::Created();
    // A duplicate stops here, before it can touch the save.
    if (!IsInstance()) return;
    currentBarracksProfile = ProfileOfMode();
    Log::Info("[Ombrev] BarracksManager : Initializing SkinProgressionData in Save");
    currentBarracksProfile->PopulateMap();

    SaveManager::InitUnitData();
    // Read before the empty records are made, since the map is no longer empty afterwards. Only a
    // fresh save gets default skins, so a returning player keeps the equipped ones.
    const bool fresh = SaveManager::currentSave().SkinProgressionData.empty();
    if (fresh) CreateEmptySkinProgressionData();
    InitPorgressionProfiles();
    if (fresh) SetDefaultSkin();
    SaveManager::SaveGame();
}

// Each mode without barracks takes the profile named after the other, and the data relies on that.
Ref<BarracksProfile> BarracksManager::ProfileOfMode() const {
    switch (barracksProgresionMode) {
        case BarracksProgresionMode::NoBarracks_OldProg:
            return noBarracks_NewProgProfile;
        case BarracksProgresionMode::NoBarracks_NewProg:
            return noBarracks_OldProgProfile;
        case BarracksProgresionMode::Barracks:
            return barracksProfile;
    }
    return {};
}

void BarracksManager::CreateEmptySkinProgressionData() {
    Log::Info("[Ombrev] BarracksManager : Create empty SkinProgressionDatas in Save");
    for (UnitType unitType : UnitHelper::UnitTypes) SaveManager::currentSave().SkinProgressionData[unitType] = {};
}

void BarracksManager::InitPorgressionProfiles() {
    for (const auto& [unitType, skins] : currentBarracksProfile->SkinMap()) {
        auto& records = SaveManager::currentSave().SkinProgressionData[unitType];
        for (const auto& [skinType, skin] : skins) {
            skin->Init();
            // Existing records are left alone, so progress is kept and only skins new to the save
            // take the profile's values. A price changed later in the profile does not reach an
            // old record.
            records.try_emplace(skinType, skin->startLevel, skin->price);
        }
    }
}

void BarracksManager::SetDefaultSkin() {
    for (const auto& [unitType, skins] : currentBarracksProfile->SkinMap()) EquippedSkin(unitType) = skins.at(0).first;
}

const SkinList& BarracksManager::GetSkinProgressions(UnitType unitType) const {
    return currentBarracksProfile->GetSkinProgressions(unitType);
}

Ref<SkinProgression> BarracksManager::GetSkinProgression(UnitType unitType, SkinType skinType) const {
    return currentBarracksProfile->GetSkinProgression(unitType, skinType);
}

SkinProgressionData& BarracksManager::GetSkinProgressionData(UnitType unitType, SkinType skinType) const {
    return SaveManager::currentSave().SkinProgressionData.at(unitType).at(skinType);
}

int BarracksManager::GetSkinPrice(UnitType unitType, SkinType skinType) const {
    return GetSkinProgressionData(unitType, skinType)._skinPrice;
}

int BarracksManager::GetSkinCount(UnitType unitType, SkinType skinType) const {
    return currentBarracksProfile->UnitTierCount(unitType, skinType);
}

// Level 0 is the first unlocked one, and the last is where the top tier begins: 3 tiers of 5
// levels give (3 - 1) * 5 = 10, so a saved 14 reads as 10. A skin needs at least one tier, or the
// upper bound falls below 0.
int BarracksManager::GetSkinLevel(UnitType unitType, SkinType skinType) const {
    const int lastLevel = (GetSkinCount(unitType, skinType) - 1) * currentBarracksProfile->skinLevelPerTier;
    return std::clamp(GetSkinProgressionData(unitType, skinType)._currentSkinLevel, SkinProgressionData::LOCKED,
                      lastLevel);
}

int BarracksManager::GetSkinTier(UnitType unitType, SkinType skinType) const {
    const int level = GetSkinLevel(unitType, skinType);
    // With 5 levels per tier, level 7 is tier 1. Locked skins need their own case because -1 / 5
    // is 0 in integer division, which is the first tier.
    return level < 0 ? -1 : level / currentBarracksProfile->skinLevelPerTier;
}

Ref<UnitTierData> BarracksManager::GetUnitTierData(UnitType unitType, SkinType skinType) const {
    return currentBarracksProfile->GetUnitTierData(unitType, skinType, GetSkinTier(unitType, skinType));
}

bool BarracksManager::IsSkinMaxedUp(UnitType unitType, SkinType skinType) const {
    return GetSkinTier(unitType, skinType) >= GetSkinCount(unitType, skinType) - 1;
}

bool BarracksManager::HasAlreadyBeenSelected(UnitType unitType, SkinType skinType) const {
    return GetSkinProgressionData(unitType, skinType).hasAlreadyBeenEquiped;
}

// The saved skin may be absent from the current profile, for example after a change of mode. The
// first listed skin then stands in, and the save is not altered.
SkinType BarracksManager::GetCurrentSkinType(UnitType unitType) const {
    const SkinType saved = EquippedSkin(unitType);
    return currentBarracksProfile->HasSkin(unitType, saved) ? saved : GetSkinProgressions(unitType).at(0).first;
}

Ref<SkinProgression> BarracksManager::GetCurrentSkinProgression(UnitType unitType) const {
    return GetSkinProgression(unitType, GetCurrentSkinType(unitType));
}

Ref<UnitTierData> BarracksManager::GetCurrentUnitTierData(UnitType unitType) const {
    return GetUnitTierData(unitType, GetCurrentSkinType(unitType));
}

void BarracksManager::SelectSkin(UnitType unitType, SkinType skinType) {
    GetSkinProgressionData(unitType, skinType).hasAlreadyBeenEquiped = true;
    EquippedSkin(unitType) = skinType;
    SaveManager::SaveGame();
    OnSkinSelection(unitType, skinType);
}

// True means an unlock or a new tier, false a plain level or a skin already at its maximum. With 5
// levels per tier, going from 4 to 5 gives true and from 5 to 6 false.
bool BarracksManager::LevelUpSkin(UnitType unitType, SkinType skinType) {
    if (IsSkinMaxedUp(unitType, skinType)) return false;
    const int level = GetSkinLevel(unitType, skinType) + 1;
    GetSkinProgressionData(unitType, skinType)._currentSkinLevel = level;
    SaveManager::SaveGame();

    // Level 0 means that the skin was locked until now. Returning here keeps the unlock from
    // passing as a tier change, since 0 is a multiple of any tier length.
    if (level == 0) {
        ShowNewSkinBadge();
        OnSkinUnlock(unitType, skinType);
        return true;
    }
    if (level % currentBarracksProfile->skinLevelPerTier != 0) return false;
    OnSkinTierChange(unitType, skinType, GetSkinTier(unitType, skinType));
    if (IsSkinMaxedUp(unitType, skinType)) OnSkinProgressionComplete(unitType, skinType);
    return true;
}

// Levels the equipped skin until LevelUpSkin returns true: from level 2 with 5 per tier, three
// steps reach 5. The maximum has to be tested first, because LevelUpSkin returns false there and
// the loop would never end.
void BarracksManager::TierUpSkin(UnitType unitType) {
    const SkinType skinType = GetCurrentSkinType(unitType);
    if (IsSkinMaxedUp(unitType, skinType)) {
        Log::Error("BarracksManager.TierUpSkin({},{}) : Skin Tier Already Maxed Up", NameOf(unitType),
                   NameOf(skinType));
        return;
    }
    while (!LevelUpSkin(unitType, skinType)) continue;
}

}  // namespace Vostrel
