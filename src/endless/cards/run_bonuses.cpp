#include "endless/cards/run_bonuses.h"

#include "battle/units/unit.h"
#include "endless/run/endless_managers.h"
#include "level/town/level_handler.h"
#include "platform/fields.h"
#include "platform/tween.h"
#include "platform/ui_graphics.h"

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

void BonusHistory::Describe(Fields& f) { f("layoutGroup", layoutGroup); }

void BonusHistory::AddBonusToHistory(Ref<Bonus> bonus) {
    constexpr float POP_SECONDS = 0.2f;
    const Ref<Object> icon = Object::Create(bonus->title, layoutGroup);
    icon->layer = layoutGroup->layer;
    icon->Add<Rect>();
    icon->Add<Image>()->sprite = bonus->sprite;
    icon->SetLocalScale(0);
    Tweens::Scale(icon, 1, POP_SECONDS).SetEase(Ease::OutBack).Unscaled();
    EndlessGameManager::EndlessInstance->onStartRun.Add(this, &BonusHistory::Clear);
}

void BonusHistory::Clear() {
    for (const Ref<Object>& icon : layoutGroup->Children()) DestroyNow(icon);
}

void EndlessDrawController::AddBonus(Ref<UnitBonus> bonus, UnitType type) {
    activeBonuses[type].push_back(bonus);
    EndlessGameManager::EndlessInstance->onStartRun.Add(this, &EndlessDrawController::ClearBonuses);
}

void EndlessDrawController::PostSpawn(Ref<Unit> unit) {
    DrawController::PostSpawn(unit);
    for (const Ref<UnitBonus>& bonus : activeBonuses[unit->GetUnitType()]) unit->GrantForThisLife(bonus);
}

Vec3 EndlessDrawController::GetLevelRootPosition() const {
    return EndlessLevelManager::EndlessInstance->GetLevelRoot()->Owner().Position();
}

Vec3 EndlessDrawController::GetLevelDestinationPosition() const {
    return EndlessLevelManager::EndlessInstance->GetLevelRoot()->GetSpawner()->destination->Position();
}

}  // namespace Vostrel
