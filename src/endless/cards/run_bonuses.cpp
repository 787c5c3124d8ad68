/*
 * Applies the cards of a run and remembers them until onNewRun fires. A unit card is kept in the
 * drawer's list for its kind, and PostSpawn grants the whole list to each unit drawn; a global
 * card acts once, in ApplyBonus, and is not kept. BonusHistory only shows what was taken. It and
 * the drawer subscribe to onNewRun in Started, so EndlessInstance must exist by then.
 */
#include "endless/cards/run_bonuses.h"

#include "battle/data/unit_helper.h"
#include "battle/units/unit.h"
#include "endless/run/endless_managers.h"
#include "level/town/level_handler.h"
#include "platform/fields.h"
#include "platform/tween.h"
#include "platform/ui_layout.h"

namespace Vostrel {

using EndlessMode::EndlessDrawController;
using EndlessMode::EndlessGameManager;

void GlobalBonus::Describe(Fields& f) {
    Bonus::Describe(f);
    f("bonusType", bonusType);
    f("intValue", intValue);
    f("floatValue", floatValue);
    f("boolValue", boolValue);
    f("autoComment", autoComment);
}

void GlobalBonus::ApplyBonus() {
    if (bonusType == GlobalBonusType::EnergyGive) GameManager::Instance()->AddEnergy(intValue);
}

void GlobalBonus::AutoComment() {
    if (bonusType == GlobalBonusType::EnergyGive) autoComment = "Use int value for set energy give amount";
}

void BonusHistory::Describe(Fields& f) {
    f("layoutGroup", layoutGroup);
    f("grid", grid);
}

void BonusHistory::AddBonusToHistory(Ref<Bonus> bonus) {
    constexpr float POP_SECONDS = 0.2f;
    const Ref<Object> icon = Object::Create(bonus->title, layoutGroup);
    icon->layer = layoutGroup->layer;
    icon->Add<Rect>();
    icon->Add<Image>()->sprite = bonus->sprite;
    icon->SetLocalScale(0);
    // Runs on unscaled time, so the icon still pops up while the game's time is slowed or stopped.
    Tweens::Scale(icon, 1, POP_SECONDS).SetEase(Ease::OutBack).Unscaled();
    // Comes after the icon has joined layoutGroup, because MakeRoom counts the children.
    MakeRoom();
}

void BonusHistory::MakeRoom() {
    constexpr float SHRINK = 0.9f;
    // A row of n cells has n - 1 gaps, so one spacing is added to the room before dividing. With a
    // width of 320, cells of 50 and gaps of 10, 330 / 60 gives 5 columns. If there is one row, a
    // sixth icon shrinks the cells to 45, and 330 / 55 gives 6.
    const Vec2 room = grid->Get<Rect>()->LocalArea().Size() + grid->spacing;
    const Vec2 cells = glm::floor(room / (grid->cell + grid->spacing));
    if (ToInt(cells.x * cells.y) < std::ssize(layoutGroup->Children())) grid->cell *= SHRINK;
}

void BonusHistory::Started() {
    // Taken before any card can shrink the grid, so that Clear can restore the full size.
    fullCell = grid->cell;
    EndlessGameManager::EndlessInstance->onNewRun.Add(this, &BonusHistory::Clear);
}

void BonusHistory::Clear() {
    for (const Ref<Object>& icon : layoutGroup->Children()) DestroyNow(icon);
    grid->cell = fullCell;
}

void EndlessDrawController::Started() {
    DrawController::Started();
    EndlessGameManager::EndlessInstance->onNewRun.Add(this, &EndlessDrawController::ClearBonuses);
    EndlessGameManager::EndlessInstance->onStartWave.Add(this, &EndlessDrawController::HoldBreak);
}

EndlessDrawController::Bonuses* EndlessDrawController::BonusesOf(UnitType type) {
    if (type == UnitType::Range) return &activeRangeBonus;
    if (type == UnitType::Melee) return &activeMeleeBonus;
    return type == UnitType::Barrier ? &activeBarrierBonus : nullptr;
}

void EndlessDrawController::AddBonus(Ref<UnitBonus> bonus, UnitType type) {
    if (Bonuses* const bonuses = BonusesOf(type)) bonuses->push_back(bonus);
}

void EndlessDrawController::ClearBonuses() {
    // Dereferences without a test, so UnitTypes must hold only the kinds that have a list in
    // BonusesOf.
    for (const UnitType type : UnitHelper::UnitTypes) BonusesOf(type)->clear();
}

void EndlessDrawController::PostSpawn(Ref<Unit> unit) {
    DrawController::PostSpawn(unit);
    // Grants in the order taken; a card taken twice is in the list twice and is granted twice.
    for (const Ref<UnitBonus>& bonus : *BonusesOf(unit->GetUnitType())) unit->GrantForThisLife(bonus);
}

Vec3 EndlessDrawController::GetLevelRootPosition() const {
    return EndlessLevelManager::EndlessInstance->GetLevelRoot()->Owner().Position();
}

Vec3 EndlessDrawController::GetLevelDestinationPosition() const {
    return EndlessLevelManager::EndlessInstance->GetLevelRoot()->GetSpawner()->destination->Position();
}

}  // namespace Vostrel
