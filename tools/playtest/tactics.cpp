#include "playtest/tactics.h"

#include <algorithm>
#include <array>

#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_tier_data.h"
#include "battle/units/unit.h"
#include "level/flow/level_manager.h"
#include "level/town/level_handler.h"
#include "meta/skins/barracks_manager.h"
#include "platform/camera.h"
#include "platform/scenes.h"
#include "platform/time.h"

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
constexpr float BEHIND_WALL = 1.2f;
constexpr int WALL_BARRIERS = 7;
constexpr int WALL_GUARDS = 6;
constexpr int POLICE_IN_RESERVE = 3;
constexpr float STILL_RADIUS = 0.5f;     // metres that an enemy may sway and still be standing
constexpr float STAND_OFF_SECONDS = 20;  // of game time

struct Plan {
    float wallLine = 0;
    int policePerTruck = 0;
};

/// The favourite first. A player who has lost a level tries the next.
constexpr std::array<Plan, 3> PLANS{{{5, 6}, {6.5f, 3}, {5, 3}}};

float Ahead(Vec3 place) { return place.z; }

Vec3 FinishLine() {
    // After a win the next slot is the later of two that are active.
    return Scenes::FindAll<LevelHandler>().back()->FinishLine->Position();
}

bool IsOnScreen(const Unit& unit) {
    return Area{Vec2(0), Vec2(1)}.Contains(Camera::Main()->WorldToViewport(unit.Position()));
}

std::vector<Vec3> PlacesOf(UnitType type, UnitOwner side) {
    std::vector<Vec3> places;
    const Vec3 origin = FinishLine();
    for (const Ref<Unit>& unit : Unit::GetUnitsOfType(type, side)) {
        if (IsOnScreen(*unit)) places.push_back(unit->Position() - origin);
    }
    return places;
}

int CountNear(const std::vector<Vec3>& places, Vec3 center) {
    return static_cast<int>(
        std::ranges::count_if(places, [center](Vec3 place) { return glm::distance(place, center) < SKIRMISH_RADIUS; }));
}

int Price(UnitType type) { return std::max(1, UnitDataBase::Instance()->GetInGamePrice(type)); }

/// What the player sees of the street.
struct View {
    std::vector<Vec3> enemies = PlacesOf(UnitType::All, UnitOwner::Enemy);
    std::vector<Vec3> brawling = PlacesOf(UnitType::Melee, UnitOwner::Enemy);
    std::vector<Vec3> police = PlacesOf(UnitType::Melee, UnitOwner::Ally);
    std::vector<Vec3> trucks = PlacesOf(UnitType::Range, UnitOwner::Ally);
    std::vector<Vec3> barriers = PlacesOf(UnitType::Barrier, UnitOwner::Ally);

    Vec3 Leader() const { return *std::ranges::min_element(enemies, {}, &Ahead); }
};

/// As many police as there are enemies around, or as the energy covers.
int PoliceFor(const View& view, Vec3 enemy, int guards) {
    return std::min(CountNear(view.enemies, enemy) + 1 - guards,
                    LevelManager::CurrentEnergy() / Price(UnitType::Melee));
}

/// Closes the street while the crowd is still some way off, if that leaves enough to man the wall.
std::optional<Order> BuildWall(const View& view, const Plan& plan) {
    if (!view.barriers.empty() || view.Leader().z < plan.wallLine + HEAD_START) return std::nullopt;
    const int spare = LevelManager::CurrentEnergy() - WALL_BARRIERS * Price(UnitType::Barrier);
    if (spare < WALL_GUARDS * Price(UnitType::Melee)) return std::nullopt;
    return RowOf(UnitType::Barrier, WALL_BARRIERS, 0, plan.wallLine);
}

/// Meets the foremost enemy and those around him with as many police. They shelter behind the wall, unless he is a
/// thrower, who would never come within their reach.
std::optional<Order> MeetThreat(const View& view) {
    const Vec3 leader = view.Leader();
    if (leader.z > ALARM_LINE) return std::nullopt;
    std::vector<Vec3> police = view.police;
    float front = FRONT_LINE;
    if (!view.barriers.empty()) {
        const float wall = view.barriers.front().z;
        if (leader.z > wall + HEAD_START && CountNear(view.brawling, leader) == 0) {
            front = leader.z;
            std::erase_if(police, [wall](Vec3 place) { return place.z < wall; });
        } else {
            front = wall - BEHIND_WALL;
        }
    }
    const Vec3 post{std::clamp(leader.x, -HALF_STREET, HALF_STREET), 0,
                    std::max(std::min(leader.z - HEAD_START, front), LAST_LINE)};
    const int count = PoliceFor(view, leader, std::max(CountNear(police, post), CountNear(police, leader)));
    if (count <= 0) return std::nullopt;
    return RowOf(UnitType::Melee, count, post.x, post.z);
}

/// A truck behind the police, when that leaves enough for an emergency.
std::optional<Order> AddTruck(const View& view, const Plan& plan) {
    const int trucks = static_cast<int>(view.trucks.size());
    const int spare = LevelManager::CurrentEnergy() - Price(UnitType::Range);
    const int policeInReach = static_cast<int>(view.police.size()) + spare / Price(UnitType::Melee);
    if (spare < POLICE_IN_RESERVE * Price(UnitType::Melee) || policeInReach < (trucks + 1) * plan.policePerTruck)
        return std::nullopt;
    constexpr std::array BAYS{0.0f, -2.0f, 2.0f, -3.8f, 3.8f};
    if (trucks >= std::ssize(BAYS)) return std::nullopt;
    return RowOf(UnitType::Range, 1, BAYS[trucks], TRUCK_LINE);
}

}  // namespace

void Lookout::Look() {
    const float now = Time::Now();
    std::vector<Sighting> seen;
    for (const Ref<Unit>& enemy : Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy)) {
        if (!IsOnScreen(*enemy) || Ahead(enemy->Position() - FinishLine()) > ALARM_LINE) continue;
        const auto last =
            std::ranges::find(sightings, enemy, [](const Sighting& sighting) { return sighting.enemy.Get(); });
        if (last == sightings.end()) {
            seen.push_back({UnitLife(enemy), enemy->Position(), enemy->Health(), now});
            continue;
        }
        if (enemy->Health() < last->health) calmSince = now;
        const bool standing = glm::distance(last->place, enemy->Position()) < STILL_RADIUS;
        seen.push_back(
            {last->enemy, standing ? last->place : enemy->Position(), enemy->Health(), standing ? last->since : now});
    }
    // One that is no longer there has fallen, or reached the finish line.
    if (seen.size() < sightings.size()) calmSince = now;
    sightings = std::move(seen);
}

std::optional<Vec3> Lookout::TakeStandOff(float seconds) {
    const float now = Time::Now();
    const auto longest = std::ranges::min_element(sightings, {}, &Sighting::since);
    if (longest == sightings.end() || now < std::max(longest->since, calmSince) + seconds) return std::nullopt;
    calmSince = now;
    return longest->place;
}

Order RowOf(UnitType type, int count, float across, float ahead) {
    const float spacing = BarracksManager::Instance()->GetCurrentUnitTierData(type)->drawBlockRange;
    const float length = count > 1 ? (static_cast<float>(count) - 0.9f) * spacing : 0;
    const float half = std::min(length / 2, HALF_STREET);
    const Vec3 center = FinishLine() + Vec3(std::clamp(across, half - HALF_STREET, HALF_STREET - half), 0, ahead);
    return {type, center - RIGHT * half, center + RIGHT * half};
}

std::optional<Order> ChooseOrder(int setbacks) {
    const View view;
    if (view.enemies.empty()) return std::nullopt;
    const Plan& plan = PLANS[setbacks % PLANS.size()];
    if (auto order = BuildWall(view, plan)) return order;
    std::optional<Order> truck = AddTruck(view, plan);
    if (truck && view.Leader().z > FRONT_LINE + HEAD_START) return truck;
    const std::optional<Order> police = MeetThreat(view);
    return police ? police : truck;
}

std::optional<Order> BreakStandOff(Lookout& lookout) {
    const std::optional<Vec3> enemy = lookout.TakeStandOff(STAND_OFF_SECONDS);
    if (!enemy) return std::nullopt;
    const Vec3 place = *enemy - FinishLine();
    const int count = PoliceFor(View(), place, 0);
    if (count <= 0) return std::nullopt;
    return RowOf(UnitType::Melee, count, place.x, place.z);
}

}  // namespace playtest
