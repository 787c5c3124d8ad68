/*
 * Keeps a table of unit pools by name and hands units out of them for battle or for menus. Init
 * fills it with the drawable kinds, the special units and the enemies, so the catalogue and the
 * barracks must exist first; afterwards skin events replace single pools. Spawn and SpawnUI take
 * an object through Get, Add passes one to its pool, and OnLevelStop resets the pools without
 * discarding them.
 */
#include "battle/catalogue/unit_factory.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "battle/catalogue/unit_data_base.h"
#include "battle/catalogue/unit_pool.h"
#include "battle/units/unit.h"
#include "meta/skins/barracks_manager.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Vostrel {

namespace {

constexpr int POOL_SIZE = 40;
constexpr int SPECIAL_POOL_SIZE = 1;

using PoolTable = std::map<std::string, std::unique_ptr<UnitPool>, std::less<>>;

PoolTable& Pools() { return RunState<PoolTable>(); }

}  // namespace

void UnitFactory::Init() {
    Pools().clear();
    for (const UnitType type : {UnitType::Barrier, UnitType::Melee, UnitType::Range}) UpdatePool(type);

    const Ref<UnitDataBase> catalogue = UnitDataBase::Instance();
    for (const auto& special : catalogue->specialUnitDatas) CreatePool(special->unitTier, SPECIAL_POOL_SIZE);
    for (const auto& enemy : catalogue->EnemyData()) CreatePool(enemy, POOL_SIZE);

    BarracksManager::Instance()->OnSkinTierChange.Add(&Instance_OnSkinLevelChange);
    BarracksManager::Instance()->OnSkinSelection.Add(&Instance_OnSkinSelection);
}

void UnitFactory::Shutdown() {
    const Ref<BarracksManager> barracks = BarracksManager::Instance();
    // The barracks may already be gone at shutdown, and then there is nothing to unsubscribe from.
    if (!barracks) return;
    barracks->OnSkinTierChange.Remove(&Instance_OnSkinLevelChange);
    barracks->OnSkinSelection.Remove(&Instance_OnSkinSelection);
}

// Both handlers ignore the skin and tier in the event and rebuild from what is equipped now.
void UnitFactory::Instance_OnSkinSelection(UnitType unitType, SkinType) { UpdatePool(unitType); }

void UnitFactory::Instance_OnSkinLevelChange(UnitType unitType, SkinType, int) { UpdatePool(unitType); }

void UnitFactory::UpdatePool(UnitType unitType) {
    CreatePool(BarracksManager::Instance()->GetCurrentUnitTierData(unitType), POOL_SIZE);
}

void UnitFactory::CreatePool(Ref<UnitTierData> tierData, int count) {
    // Built before the slot is touched: if this throws, the old pool stays in use and no empty
    // slot is left for OnLevelStop to call through.
    auto pool = std::make_unique<UnitPool>(tierData, count);
    std::unique_ptr<UnitPool>& slot = Pools()[tierData->unitName];
    if (slot) slot->Dispose();
    slot = std::move(pool);
    slot->Init();
}

Ref<UnitPool> UnitFactory::FindPool(std::string_view unitName) {
    // find, unlike the [] in CreatePool, adds no empty slot for an unknown name.
    const auto found = Pools().find(unitName);
    return found == Pools().end() ? nullptr : found->second.get();
}

Ref<Object> UnitFactory::Get(std::string_view unitName) {
    if (const Ref<UnitPool> pool = FindPool(unitName)) return pool->Get();
    const std::string message = fmt::format("no pool for the unit name {}", unitName);
    Log::Error("{}", message);
    throw std::out_of_range(message);
}

Ref<Unit> UnitFactory::Spawn(std::string_view unitName, int level, Vec3 spawnPos, Quat rotation) {
    const Ref<Object> object = Get(unitName);
    const Ref<Unit> unit = object->Get<Unit>();
    // Place and level are set before SetActive and Spawn, so both already work with the final
    // values.
    object->SetPosition(spawnPos);
    unit->Body()->SetPosition(spawnPos);
    unit->Body()->SetRotation(rotation);
    unit->level = level;
    object->SetActive(true);
    unit->Spawn();
    return unit;
}

Ref<Unit> UnitFactory::SpawnUI(std::string_view unitName) {
    const Ref<Object> object = Get(unitName);
    const Ref<Unit> unit = object->Get<Unit>();
    // Level and position stay as they come from the pool.
    object->SetActive(true);
    unit->SpawnUI();
    return unit;
}

void UnitFactory::Add(std::string_view unitName, Ref<Object> instance) {
    if (const Ref<UnitPool> pool = FindPool(unitName)) pool->Add(instance);
}

void UnitFactory::OnLevelStop() {
    for (const auto& [name, pool] : Pools()) pool->Reset();
}

}  // namespace Vostrel
