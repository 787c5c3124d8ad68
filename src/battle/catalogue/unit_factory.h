#pragma once

#include <string_view>

#include "battle/data/unit_type.h"
#include "kit/namespaces.h"
#include "meta/skins/skin_type.h"

namespace Vostrel {

class Unit;
class UnitPool;
class UnitTierData;

/// One pool for each unit name, and the only way for a unit to enter play.
class UnitFactory {
public:
    /// Builds every pool, and follows the barracks' skin changes until `Shutdown`.
    static void Init();
    static void Shutdown();
    /// Rebuilds the pool of a drawable kind from its equipped skin's tier.
    static void UpdatePool(UnitType unitType);
    /// Replaces the pool of the tier's unit name, and destroys the old one's units.
    static void CreatePool(Ref<UnitTierData> tierData, int count);

    /// These three log and throw for a name without a pool.
    static Ref<Unit> Spawn(std::string_view unitName, int level, Vec3 spawnPos, Quat rotation);
    /// For show only: the unit has no stats and is not in the registry.
    static Ref<Unit> SpawnUI(std::string_view unitName);
    static Ref<Object> Get(std::string_view unitName);
    /// Ignores a name without a pool.
    static void Add(std::string_view unitName, Ref<Object> instance);
    /// Takes every unit back.
    static void OnLevelStop();

    /// Empty for a name without a pool.
    static Ref<UnitPool> FindPool(std::string_view unitName);

private:
    static void Instance_OnSkinSelection(UnitType unitType, SkinType skinType);
    static void Instance_OnSkinLevelChange(UnitType unitType, SkinType skinType, int tier);
};

}  // namespace Vostrel
