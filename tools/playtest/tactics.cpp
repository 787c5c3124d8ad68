#include "playtest/tactics.h"

#include <algorithm>

#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_tier_data.h"
#include "battle/units/unit.h"
#include "level/flow/level_manager.h"
#include "level/town/level_handler.h"
#include "meta/skins/barracks_manager.h"
#include "platform/camera.h"
#include "platform/scenes.h"

namespace playtest {
namespace {

// Metres. Places are measured from the middle of the finish line.
constexpr float HALF_STREET = 4.2f;
constexpr float ALARM_LINE = 16;   // enemies beyond it are left to come
constexpr float FRONT_LINE = 7;    // no one is drawn farther out
constexpr float LAST_LINE = 0.6f;  // or farther back
constexpr float TRUCK_LINE = 2;
constexpr float HEAD_START = 2.5f;  // from a new row to the enemy it is meant for
constexpr float SKIRMISH_RADIUS = 4.5f;
constexpr int POLICE_PER_TRUCK = 6;

Vec3 FinishLine() {
    // After a win the next slot is the later of two that are active.
    return Scenes::FindAll<LevelHandler>().back()->FinishLine->Position();
}

std::vector<Vec3> PlacesOf(UnitType type, UnitOwner side) {
    std::vector<Vec3> places;
    const Vec3 origin = FinishLine();
    for (const Ref<Unit>& unit : Unit::GetUnitsOfType(type, side)) {
        const Vec2 onScreen = Camera::Main()->WorldToViewport(unit->Position());
        if (Area{Vec2(0), Vec2(1)}.Contains(onScreen)) places.push_back(unit->Position() - origin);
    }
    return places;
}

int CountNear(const std::vector<Vec3>& places, Vec3 center) {
    return static_cast<int>(
        std::ranges::count_if(places, [center](Vec3 place) { return glm::distance(place, center) < SKIRMISH_RADIUS; }));
}

int Price(UnitType type) { return std::max(1, UnitDataBase::Instance()->GetInGamePrice(type)); }

/// Meets the foremost enemy and those around him with as many police.
std::optional<Order> MeetThreat(const std::vector<Vec3>& enemies, const std::vector<Vec3>& police) {
    const Vec3 leader = *std::ranges::min_element(enemies, {}, [](Vec3 place) { return place.z; });
    if (leader.z > ALARM_LINE) return std::nullopt;
    const Vec3 post{std::clamp(leader.x, -HALF_STREET, HALF_STREET), 0,
                    std::clamp(leader.z - HEAD_START, LAST_LINE, FRONT_LINE)};
    const int guards = std::max(CountNear(police, post), CountNear(police, leader));
    const int count =
        std::min(CountNear(enemies, leader) + 1 - guards, LevelManager::CurrentEnergy() / Price(UnitType::Melee));
    if (count <= 0) return std::nullopt;
    return RowOf(UnitType::Melee, count, post.x, post.z);
}

/// A truck behind the police, when that leaves enough for an emergency.
std::optional<Order> AddTruck(int policeCount) {
    const int trucks = static_cast<int>(PlacesOf(UnitType::Range, UnitOwner::Ally).size());
    const int spare = LevelManager::CurrentEnergy() - Price(UnitType::Range);
    const int policeInReach = policeCount + spare / Price(UnitType::Melee);
    if (spare < 3 * Price(UnitType::Melee) || policeInReach < (trucks + 1) * POLICE_PER_TRUCK) return std::nullopt;
    constexpr std::array BAYS{0.0f, -2.0f, 2.0f, -3.8f, 3.8f};
    if (trucks >= std::ssize(BAYS)) return std::nullopt;
    return RowOf(UnitType::Range, 1, BAYS[trucks], TRUCK_LINE);
}

}  // namespace

Order RowOf(UnitType type, int count, float across, float ahead) {
    const float spacing = BarracksManager::Instance()->GetCurrentUnitTierData(type)->drawBlockRange;
    const float length = count > 1 ? (static_cast<float>(count) - 0.9f) * spacing : 0;
    const float half = std::min(length / 2, HALF_STREET);
    const Vec3 center = FinishLine() + Vec3(std::clamp(across, half - HALF_STREET, HALF_STREET - half), 0, ahead);
    return {type, center - RIGHT * half, center + RIGHT * half};
}

std::optional<Order> ChooseOrder() {
    const std::vector<Vec3> enemies = PlacesOf(UnitType::All, UnitOwner::Enemy);
    if (enemies.empty()) return std::nullopt;
    const std::vector<Vec3> police = PlacesOf(UnitType::Melee, UnitOwner::Ally);
    if (auto order = MeetThreat(enemies, police)) return order;
    return AddTruck(static_cast<int>(police.size()));
}

}  // namespace playtest
