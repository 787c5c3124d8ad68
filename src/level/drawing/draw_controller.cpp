/*
 * Turns taps and strokes on the screen into allied units on the ground, paid for with energy. The
 * input's events lead through OnDraw() to DrawSoftSnap(), which finds the ground under the pointer
 * and lays either a single unit or a row continuing from `lastPoint`; SpawnUnit() then checks the
 * place, creates the unit and charges for it. `hold` and `lineBreak` decide between the two, and
 * the last two units are remembered so that a stroke can be smoothed as it grows. Apart from
 * drawing, units on the field are replaced when their skin or its tier changes.
 */
#include "level/drawing/draw_controller.h"

#include <algorithm>
#include <array>

#include "battle/catalogue/unit_data_base.h"
#include "battle/catalogue/unit_factory.h"
#include "battle/data/unit_tier_data.h"
#include "battle/units/unit.h"
#include "kit/haptics/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "level/drawing/main_character.h"
#include "level/drawing/main_character_input.h"
#include "level/drawing/unit_selector.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/pacing/speed_up_end_game.h"
#include "level/town/level_handler.h"
#include "level/town/nav_mesh_manager.h"
#include "level/town/town_generator.h"
#include "level/waves/spawner.h"
#include "meta/skins/barracks_manager.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/energy_slider.h"

namespace Vostrel {
namespace {

constexpr float RAY_LENGTH = 500;
constexpr float TURN_SECONDS = 0.2f;
constexpr float HAPTIC_STRENGTH = 0.05f;

/// Across the line from `from` to `to`, toward the side that `away` points to.
Vec3 Across(Vec3 from, Vec3 to, Vec3 away) {
    // The cross product gives one of two opposite sides, and the dot product picks one. With UP
    // along y, a line along +x gives -z; if `away` is +z, the result is turned round to +z.
    const Vec3 across = glm::cross(UP, Normalized(to - from));
    return glm::dot(across, away) > 0 ? across : -across;
}

/// Also while it is still scaling in, as it is in any brisk stroke.
bool IsInPlay(Ref<Unit> unit) { return unit && unit->Owner().IsActive(); }

std::string PointText(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

}  // namespace

std::string SpawnData::ToString() const {
    return fmt::format("SpawnData :\n- unitName : {}\n- spawnPos{}\n- lastSpawnPos{}\n- held{}", unitName,
                       PointText(spawnPos), PointText(lastSpawnPos), FlagText(held));
}

void SpawnData::Log() const { Log::Info("{}", ToString()); }

void DrawController::Describe(Fields& f) {
    f("character", character);
    f("spawnDelay", spawnDelay).AtLeast(0);
    f("instancePerFrame", instancePerFrame).AtLeast(0);
    f("groundLayer", groundLayer);
    f("obstacleLayer", obstacleLayer);
}

void DrawController::Started() {
    // The character and its input must be set by now; neither is tested.
    MainCharacterInput& input = *character->mainCharacterInput;
    input.OnTap.Add(this, &DrawController::OnTap);
    input.OnHold.Add(this, &DrawController::OnHold);
    input.OnRelease.Add(this, &DrawController::HoldBreak);
    // A new level ends a running stroke, so no row is drawn across from the previous one.
    LevelManager::Instance()->OnLevelStart.Add(this, &DrawController::HoldBreak);
    unitSelector = character->unitSelector;
    // The catalogue has started before, so its pools are new by the time these are called.
    BarracksManager& barracks = *BarracksManager::Instance();
    barracks.OnSkinSelection.Add(this, [this](UnitType type, SkinType) { RedrawSurvivors(type); });
    barracks.OnSkinTierChange.Add(this, [this](UnitType type, SkinType, int) { RedrawSurvivors(type); });
}

void DrawController::Disabled() {
    // Whatever is already missing here is passed over.
    if (const Ref<MainCharacterInput> input = character ? character->mainCharacterInput : nullptr) {
        input->OnTap.RemoveAll(this);
        input->OnHold.RemoveAll(this);
        input->OnRelease.RemoveAll(this);
    }
    if (const auto level = LevelManager::Instance()) level->OnLevelStart.Remove(this, &DrawController::HoldBreak);
}

void DrawController::Frame() {
    if (Time::Now() < spawnDelay) return;
    for (int laid = 0; laid < instancePerFrame && !spawnQueue.empty(); ++laid) {
        // Moved out first, since pop_front() destroys the element.
        const SpawnData request = std::move(spawnQueue.front());
        spawnQueue.pop_front();
        SpawnUnit(request);
        // Rebuilt once, when the queue runs empty, rather than after each unit.
        if (spawnQueue.empty()) NavMeshManager::Instance()->BuildNavMesh();
    }
}

Vec3 DrawController::GetLevelRootPosition() const { return CurrentSlot().Owner().Position(); }

Vec3 DrawController::GetLevelDestinationPosition() const { return CurrentSlot().GetSpawner()->destination->Position(); }

void DrawController::OnTap(Vec3 pointer) {
    hold = false;  // the last stroke may have been let go while no level ran
    OnDraw(pointer);
}

void DrawController::OnHold(Vec3 pointer) {
    // The first hold after a break still lays a single unit, because `lineBreak` is set; that
    // unit's point is where the row starts.
    hold = true;
    OnDraw(pointer);
}

void DrawController::OnDraw(Vec3 pointer) {
    if (!unitSelector->selectedUnit) return BreakLine();
    // Raised before energy and ground are checked, so it tells of an attempt and not of a unit
    // laid.
    onDraw();
    DrawSoftSnap(pointer);
}

void DrawController::HoldBreak() {
    // Lets the empty-slider feedback play again in the next stroke.
    haveStop = false;
    hold = false;
    BreakLine();
}

void DrawController::BreakLine() {
    HapticManager::Instance()->StopContinuousHaptic();
    // Makes the next draw start afresh instead of filling the gap from `lastPoint`.
    lineBreak = true;
}

bool DrawController::CanPay() const { return LevelManager::CurrentEnergy() >= unitSelector->SelectedUnitInGamePrice(); }

void DrawController::NeedEnergyStopInstant() {
    // The exchange lets the feedback through once; holding on without energy does not repeat it
    // until HoldBreak().
    if (!std::exchange(haveStop, true)) UIManager::Instance()->energySlider->EmptySliderFeedback();
}

void DrawController::DrawSoftSnap(Vec3 pointer) {
    if (!CanPay()) {
        BreakLine();
        return NeedEnergyStopInstant();
    }
    const auto hit = Physics::CastRay(Camera::Main()->ScreenRay(pointer), RAY_LENGTH, groundLayer);
    if (!hit) {
        // The line is not broken: when the pointer finds ground again, the row goes on from
        // `lastPoint` and bridges the gap.
        HapticManager::Instance()->StopContinuousHaptic();
    } else if (!hold || lineBreak) {
        lineBreak = false;
        DelayedSpawnUnit(hit->point, false, {});
        lastPoint = hit->point;
    } else {
        // Keeps the place of the last step, not the pointer's, so a distance shorter than one step
        // adds up over the next calls.
        lastPoint = DelayedSpawnUnitsBetween(lastPoint, hit->point);
    }
}

void DrawController::DelayedSpawnUnit(Vec3 point, bool held, Vec3 previous) {
    // Laid within this call; the queue is not involved.
    SpawnUnit({unitSelector->selectedUnit, unitSelector->SelectedUnitName(), point, previous, held});
}

/// Returns where the last one went, or would have gone had nothing been in its way.
Vec3 DrawController::DelayedSpawnUnitsBetween(Vec3 from, Vec3 to) {
    const float spacing = unitSelector->selectedUnit->drawBlockRange;
    const Vec3 step = Normalized(to - from) * spacing;
    // With a spacing of 1, going from 0 to 2.5 lays units at 1 and 2 and returns 2. The dot
    // product ends the loop once a step would lead away from `to`, and also when the spacing is 0,
    // where the distance test alone would never end it.
    while (glm::distance(from, to) >= spacing && glm::dot(step, to - from) > 0) {
        // Asked again for each unit, as each one laid uses up energy.
        if (!CanPay()) {
            BreakLine();
            break;
        }
        DelayedSpawnUnit(from + step, hold, from);
        from += step;
    }
    return from;
}

bool DrawController::SpawnUnit(const SpawnData& request) {
    const Vec3 point = request.spawnPos;
    const Vec3 away = AwayFromDestination(point);
    // In a stroke the unit faces across the line, on the side away from the destination; a single
    // unit faces straight away from it.
    const Quat rotation = LookRotation(request.held ? Across(request.lastSpawnPos, point, away) : away);
    // An unheld unit starts a new line, so units of an earlier one must not be turned toward it.
    // This holds even if the place turns out to be blocked.
    if (!request.held) lastUnit = beforeLastUnit = nullptr;
    // Returns before anything is created or charged, so a blocked place costs no energy.
    if (IsBlocked(request, rotation)) {
        HapticManager::Instance()->StopContinuousHaptic();
        return false;
    }

    HapticManager::Instance()->StartContinuousHaptic(HAPTIC_STRENGTH, HAPTIC_STRENGTH);
    const std::string name = unitSelector->SelectedUnitName();
    const Ref<Unit> unit = UnitFactory::Spawn(name, SaveManager::GetUnitData(name).Level(), point, rotation);
    GameManager::Instance()->LooseEnergy(unitSelector->SelectedUnitInGamePrice());
    if (unit->Is(UnitType::Barrier)) {
        SpeedUpEndGame::CheckForSpeedUp();
    } else {
        SpeedUpEndGame::Notify_allySpawn(unit);
    }

    // Must come before the exchange below, while `lastUnit` is still the neighbour of the new one.
    if (request.held) SmoothPreviousUnits(point);
    // After A and B, laying C leaves B in `beforeLastUnit` and C in `lastUnit`.
    beforeLastUnit = std::exchange(lastUnit, unit);
    PostSpawn(unit);
    return true;
}

void DrawController::RedrawSurvivors(UnitType type) {
    if (LevelManager::Instance()->IsStopPending()) return;  // the old pool takes the won street's units along
    const std::string& name = BarracksManager::Instance()->GetCurrentUnitTierData(type)->unitName;
    const int level = UnitDataBase::Instance()->GetUnitLevel(type);
    for (const Ref<Unit>& old : Unit::GetUnitsOfType(type, UnitOwner::Ally)) {
        if (old->unitName != name) continue;  // a called-in soldier, whose pool stays
        const Ref<Unit> unit = UnitFactory::Spawn(name, level, old->Position(), old->Rotation());
        // The new unit takes over from the old one before that is despawned. No energy is charged
        // for the replacement.
        unit->TakeOver(*old);
        old->Despawn(false);  // the old pool takes it along
        if (type != UnitType::Barrier) SpeedUpEndGame::Notify_allySpawn(unit);
        PostSpawn(unit);
    }
}

bool DrawController::IsBlocked(const SpawnData& request, Quat rotation) const {
    std::array<Ref<Collider>, 10> colliders;
    // Half sizes: with a drawing distance of 1, the box reaches 0.25 to each side and is 0.5 wide,
    // so it stays short of the neighbouring places in the row.
    const Vec3 halfSize{request.unitLevelData->drawBlockRange * 0.25f, 0.2f, 0.5f};
    const int count = Physics::OverlapBox(request.spawnPos + UP * 0.1f, halfSize, rotation, obstacleLayer, colliders);
    // Melee units may be laid among allies, but other solid obstacles still stop them. Triggers
    // block nobody.
    const bool squeezesIn = unitSelector->selectedUnitType == UnitType::Melee;
    // Just the first `count` entries were filled by the query; the array holds ten at most.
    return std::any_of(colliders.begin(), colliders.begin() + count, [&](const Ref<Collider>& collider) {
        return !collider->isTrigger && !(squeezesIn && collider->Owner().tag == "Ally");
    });
}

/// Turns the stroke's latest unit across the chord from its predecessor to the new one.
void DrawController::SmoothPreviousUnits(Vec3 point) {
    if (!IsInPlay(lastUnit)) return;
    // With A, B and the new C, B is turned across the line from A to C, which rounds off the
    // corner. If A is gone, the line from B to C is used.
    const Vec3 from = (IsInPlay(beforeLastUnit) ? beforeLastUnit : lastUnit)->Position();
    Tweens::Rotate(lastUnit->Body(), LookRotation(Across(from, point, AwayFromDestination(from))), TURN_SECONDS);
}

Vec3 DrawController::AwayFromDestination(Vec3 point) const { return Normalized(point - GetLevelDestinationPosition()); }

}  // namespace Vostrel
