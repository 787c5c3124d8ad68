/*
 * Turns the skin lists of a catalogue asset into ordered look-up tables and answers questions
 * about them. Loaded refuses duplicates, then PopulateMap builds skinMap from skinLists and
 * completes the skin and tier assets on the way. Look-ups go through two helpers: Find, which
 * yields null for a missing key, and Require, which logs and throws. Until PopulateMap has run,
 * skinMap is empty and every Require on it throws.
 */
#include "meta/skins/barracks_profile.h"

#include <algorithm>
#include <set>

#include "battle/catalogue/unit_data_base.h"
#include "platform/fields.h"
#include "platform/log.h"

namespace Vostrel {

namespace {

// A linear search, so the entries keep their order. The pointer aims into the vector and is good
// only until that vector changes.
template <class Key, class Entry>
const Entry* Find(const std::vector<std::pair<Key, Entry>>& entries, Key key) {
    const auto found = std::ranges::find(entries, key, &std::pair<Key, Entry>::first);
    return found == entries.end() ? nullptr : &found->second;
}

template <class Key, class Entry>
const Entry& Require(const std::vector<std::pair<Key, Entry>>& entries, Key key) {
    if (const Entry* entry = Find(entries, key)) return *entry;
    const std::string problem = fmt::format("[Ombrev] BarracksProfile : no entry for {}", NameOf(key));
    Log::Error("{}", problem);
    throw std::out_of_range(problem);
}

}  // namespace

void UnitTypeSkins::Describe(Fields& f) {
    f("unitType", unitType);
    f("skins", skins).NotEmpty();
}

void BarracksProfile::Describe(Fields& f) {
    f("skinLists", skinLists);
    f("skinLevelPerTier", skinLevelPerTier).AtLeast(1);
}

// Find stops at the first match, so a second entry for the same kind or skin would never be
// reached; a duplicate therefore throws here.
void BarracksProfile::Loaded() {
    std::set<std::pair<UnitType, SkinType>> listed;
    std::set<UnitType> kinds;
    for (const UnitTypeSkins& list : skinLists) {
        if (!kinds.insert(list.unitType).second) {
            throw std::invalid_argument(fmt::format("lists {} twice", NameOf(list.unitType)));
        }
        for (const auto& skin : list.skins) {
            if (listed.emplace(list.unitType, skin->skinType).second) continue;
            throw std::invalid_argument(
                fmt::format("lists the skin {} of {} twice", NameOf(skin->skinType), NameOf(list.unitType)));
        }
    }
}

// Can be run again: it starts from an empty map, and tiers that already have a progression profile
// keep it.
void BarracksProfile::PopulateMap() {
    skinMap.clear();
    for (const UnitTypeSkins& list : skinLists) {
        // This reference stays valid only until the next emplace_back on skinMap, which may move
        // the entries, so each list is filled before the next is added.
        SkinList& skins = skinMap.emplace_back(list.unitType, SkinList()).second;
        for (const auto& skin : list.skins) {
            skin->unitType = list.unitType;
            skins.emplace_back(skin->skinType, skin);
            for (const auto& tier : skin->unitTierDatas) {
                if (tier->progressionProfile) continue;
                tier->progressionProfile = UnitDataBase::Instance()->GetDefaultProgressionProfile(list.unitType);
            }
        }
    }
}

const SkinList& BarracksProfile::GetSkinProgressions(UnitType unitType) const { return Require(skinMap, unitType); }

Ref<SkinProgression> BarracksProfile::GetSkinProgression(UnitType unitType, SkinType skinType) const {
    return Require(GetSkinProgressions(unitType), skinType);
}

// Uses Find at both steps, so an unknown kind or skin is a quiet false.
bool BarracksProfile::HasSkin(UnitType unitType, SkinType skinType) const {
    const SkinList* skins = Find(skinMap, unitType);
    return skins && Find(*skins, skinType);
}

// Tier -1 becomes index 0. With 3 tiers, 0 to 2 are taken as they are, and 3 makes at() throw.
Ref<UnitTierData> BarracksProfile::GetUnitTierData(UnitType unitType, SkinType skinType, int skinTier) const {
    return GetSkinProgression(unitType, skinType)->unitTierDatas.at(std::max(skinTier, 0));
}

int BarracksProfile::UnitTierCount(UnitType unitType, SkinType skinType) const {
    return GetSkinProgression(unitType, skinType)->TierCount();
}

}  // namespace Vostrel
