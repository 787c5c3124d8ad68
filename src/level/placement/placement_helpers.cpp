/*
 * Creates objects in the scene from templates: a grid of houses, or a unit set on a road. Both
 * unit spawners go through SpawnOnRoad, which asks RoadDirectionBelow for the heading and then
 * turns the new unit's body to it. The house grid draws a quarter turn for each cell.
 */
#include "level/placement/placement_helpers.h"

#include "battle/units/unit.h"
#include "level/town/nav_mesh_manager.h"
#include "platform/fields.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/template.h"

namespace Vostrel {
namespace {

// Looks at most 5 units down. With no hit, or a hit on something not tagged Terrain, the result is
// the default rotation. A collider with that tag must have a parent that carries a PathDir.
Quat RoadDirectionBelow(Vec3 position) {
    const auto hit = Physics::CastRay({position, -UP}, 5);
    if (!hit || hit->collider->Owner().tag != "Terrain") return {};
    return hit->collider->Owner().Parent()->Get<PathDir>()->Direction->Rotation();
}

void SpawnOnRoad(Ref<Template> unit, const Object& spawner, float lift) {
    const Quat direction = RoadDirectionBelow(spawner.Position());
    Instantiate(unit, spawner.Position() + UP * lift, {})->Get<Unit>()->Body()->SetRotation(direction);
}

}  // namespace

void MapGenerator::Describe(Fields& f) {
    f("HousesPrefab", HousesPrefab);
    f("gridWidth", gridWidth).AtLeast(0);
    f("gridHeight", gridHeight).AtLeast(0);
    f("gridSize", gridSize);
}

void MapGenerator::Expose(Methods& m) { m("InstantiateHouses", this, &MapGenerator::InstantiateHouses); }

void MapGenerator::InstantiateHouses() {
    for (int column = 0; column < gridWidth; ++column) {
        for (int row = 0; row < gridHeight; ++row) {
            Vec3 offset;
            const Quat rotation = GetRandomRot(offset);
            // Cells run along the world axes, whatever the owner's own rotation: with gridSize 4,
            // column 2 and row 1 start at (8, 0, 4) from it.
            const Vec3 corner = Owner().Position() + Vec3(column, 0, row) * gridSize;
            Instantiate(HousesPrefab, corner + offset, rotation)->SetParent(Owner());
        }
    }
}

Quat MapGenerator::GetRandomRot(Vec3& offset) const {
    // The order must match the turns of 0, 90, 180 and 270 degrees. Turning about its corner
    // swings a house out of its cell, and the offset of the same index brings it back.
    const std::array offsets{Vec3(), FORWARD, FORWARD + RIGHT, RIGHT};
    const int quarters = Random().Range(0, 4);
    offset = offsets[quarters] * gridSize;
    return AngleAxis(90.0f * static_cast<float>(quarters), UP);
}

void UnitSpawner::Describe(Fields& f) { f("unitPrefab", unitPrefab); }
void UnitSpawner::Expose(Methods& m) { m("Spawn", this, &UnitSpawner::Spawn); }
void UnitSpawner::Spawn() { SpawnOnRoad(unitPrefab, Owner(), 0); }

void TankSpawner::Describe(Fields& f) { f("tankPrefabs", tankPrefabs); }
void TankSpawner::Expose(Methods& m) { m("Spawn", this, &TankSpawner::Spawn); }

void TankSpawner::Spawn(int value) {
    // Faces count from 1 and the list from 0, so 3 takes the third tank. The -1 that
    // Dice::ReadDice gives for no clear face is turned away here too.
    if (value >= 1 && value <= 6 && value <= std::ssize(tankPrefabs))
        SpawnOnRoad(tankPrefabs[value - 1], Owner(), 0.5f);
}

void CursorHelper::Describe(Fields& f) {
    f("cursorHover", cursorHover).Optional();
    f("cursorDown", cursorDown).Optional();
    f("groundLayer", groundLayer);
}

}  // namespace Vostrel
