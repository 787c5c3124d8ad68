#pragma once

#include <map>

#include "battle/data/unit_tables.h"
#include "battle/data/unit_type.h"
#include "kit/core/singleton.h"

namespace Vostrel {

struct DefaultProgressionProfileData {
    void Describe(Fields& f);

    UnitType unitType = UnitType::None;
    Ref<UnitProgressionProfile> defaultProgressionProfile;
};

/// The catalogue of every unit the game can field, with the saved levels and prices of the drawable ones.
/// The player's record must be loaded before it is created. It builds the unit pools when it starts.
class UnitDataBase : public Singleton<UnitDataBase> {
public:
    using ProfileTable = std::map<UnitType, Ref<UnitProgressionProfile>>;

    void Describe(Fields& f) override;

    /// Logs and throws for a kind that is not listed.
    Ref<UnitProgressionProfile> GetDefaultProgressionProfile(UnitType unitType) const;
    const ProfileTable& DefaultProgressionProfileTable() const { return defaultProgressionProfile; }

    int GetUnitLevel(UnitType unitType) const;
    /// Saved with the frame.
    void LevelUp(UnitType unitType);
    /// In coins, at the saved level.
    double GetLevelUpPrice(UnitType unitType) const;
    /// In energy, with the equipped skin.
    int GetInGamePrice(UnitType unitType) const;

    /// Empty, with an error line, for an unknown name.
    Ref<UnitTierData> GetSpecialUnit(std::string_view unitName) const;
    const std::vector<Ref<UnitEnnemyData>>& EnemyData() const { return enemyUnitSettings->EnemyType->EnemyUnits; }

    std::vector<Ref<SpecialUnitData>> specialUnitDatas;
    Ref<EnemyUnitSettings> enemyUnitSettings;
    std::vector<DefaultProgressionProfileData> defaultProgressionProfileDatas;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Loaded() override;
    void Started() override;

    ProfileTable defaultProgressionProfile;
    std::map<std::string, Ref<UnitEnnemyData>, std::less<>> ennemyDataTable;
    std::map<std::string, Ref<SpecialUnitData>, std::less<>> specialUnitDataTable;
};

}  // namespace Vostrel
