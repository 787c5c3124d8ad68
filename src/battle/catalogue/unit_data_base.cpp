/*
 * Builds lookup tables from the asset's lists, then answers questions about levels, prices and
 * special units from them and from the save. Created checks the lists for duplicates, fills the
 * tables and completes the save; Started then builds the pools, which read the same lists. Levels
 * are kept in the save, and prices are worked out on each call from the saved level or the
 * equipped tier, so no price needs refreshing after an upgrade.
 */
#include "battle/catalogue/unit_data_base.h"

#include <stdexcept>

#include "battle/catalogue/unit_factory.h"
#include "battle/data/unit_helper.h"
#include "battle/data/unit_progression_profile.h"
#include "kit/save/save_manager.h"
#include "meta/skins/barracks_manager.h"
#include "platform/fields.h"
#include "platform/log.h"

namespace Vostrel {

namespace {

template <class Table, class Key, class Entry>
void AddOnce(Table& table, const Key& key, const Entry& entry, std::string_view name) {
    // emplace leaves an existing entry alone and reports false, so a duplicate stops the creation
    // instead of silently losing one of the two.
    if (!table.emplace(key, entry).second) throw std::invalid_argument(fmt::format("{} is listed twice", name));
}

// Looked up by the name from TypeToName, so anything but a single drawable kind asks for the
// record "None".
UnitData& SavedRecord(UnitType unitType) { return SaveManager::GetUnitData(UnitHelper::TypeToName(unitType)); }

/// Also repairs a save that has lost a unit's record.
void EnsureSavedRecords() {
    GameData& save = SaveManager::currentSave();
    // Counted before InitUnitData, which may add records: an initialised save that had 3 records
    // and still has 3 is not written again.
    const std::size_t recordCount = save.UnitDatas().size();
    SaveManager::InitUnitData();
    if (save.initialized && save.UnitDatas().size() == recordCount) return;
    save.initialized = true;
    SaveManager::SaveGame();
}

}  // namespace

void DefaultProgressionProfileData::Describe(Fields& f) {
    f("unitType", unitType);
    f("defaultProgressionProfile", defaultProgressionProfile);
}

void UnitDataBase::Describe(Fields& f) {
    f("specialUnitDatas", specialUnitDatas);
    f("enemyUnitSettings", enemyUnitSettings);
    f("defaultProgressionProfileDatas", defaultProgressionProfileDatas);
}

void UnitDataBase::Loaded() {
    if (!defaultProgressionProfileDatas.empty()) return;
    // One entry for each drawable kind, with its profile still empty.
    for (const UnitType type : UnitHelper::UnitTypes) defaultProgressionProfileDatas.push_back({type});
}

void UnitDataBase::Created() {
    Singleton::Created();
    for (const Ref<UnitEnnemyData>& enemy : EnemyData()) {
        AddOnce(ennemyDataTable, enemy->unitName, enemy, enemy->unitName);
    }
    for (const Ref<SpecialUnitData>& special : specialUnitDatas) {
        // The tier takes over the special unit's own profile, replacing whatever the tier's asset
        // named.
        special->unitTier->progressionProfile = special->defaultProgressionProfile;
        AddOnce(specialUnitDataTable, special->unitName, special, special->unitName);
    }
    EnsureSavedRecords();
    for (const auto& [type, profile] : defaultProgressionProfileDatas) {
        AddOnce(defaultProgressionProfile, type, profile, NameOf(type));
    }
}

void UnitDataBase::Started() {
    if (IsInstance()) UnitFactory::Init();
}

void UnitDataBase::Destroyed() {
    // Runs while this object is still the instance; a second copy of the catalogue leaves the
    // pools alone.
    if (IsInstance()) UnitFactory::Shutdown();
    Singleton::Destroyed();
}

Ref<UnitProgressionProfile> UnitDataBase::GetDefaultProgressionProfile(UnitType unitType) const {
    const auto found = defaultProgressionProfile.find(unitType);
    if (found != defaultProgressionProfile.end()) return found->second;
    const std::string message = fmt::format("no progression profile for the unit type {}", NameOf(unitType));
    Log::Error("{}", message);
    throw std::out_of_range(message);
}

int UnitDataBase::GetUnitLevel(UnitType unitType) const { return SavedRecord(unitType).Level(); }

void UnitDataBase::LevelUp(UnitType unitType) {
    SavedRecord(unitType).lvlUp();
    SaveManager::SaveGame();
}

double UnitDataBase::GetLevelUpPrice(UnitType unitType) const {
    const Ref<UnitProgressionProfile> profile = GetDefaultProgressionProfile(unitType);
    return profile->GetLevelUpPrice(GetUnitLevel(unitType));
}

int UnitDataBase::GetInGamePrice(UnitType unitType) const {
    const int basePrice = GetDefaultProgressionProfile(unitType)->inGamePrice;
    // A base of 10 with a priceMod of -2 costs 8.
    return basePrice + BarracksManager::Instance()->GetCurrentUnitTierData(unitType)->priceMod;
}

Ref<UnitTierData> UnitDataBase::GetSpecialUnit(std::string_view unitName) const {
    const auto found = specialUnitDataTable.find(unitName);
    if (found != specialUnitDataTable.end()) return found->second->unitTier;
    Log::Error("no such unit name in UnitDataBase : {}", unitName);
    return {};
}

}  // namespace Vostrel
