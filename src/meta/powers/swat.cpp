/*
 * Calls in a helicopter that drops one unit onto the street. Strike creates the helicopter at the
 * current slot and keeps a reference to it; its animation later calls OnSpawn, which places the
 * unit if the level is still running. The next level start destroys a helicopter that is still
 * around.
 */
#include "meta/powers/swat.h"

#include "battle/catalogue/unit_factory.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/town/level_handler.h"
#include "level/town/town_generator.h"
#include "level/waves/spawner.h"
#include "meta/powers/power_popups.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/template.h"
#include "platform/ui_graphics.h"

namespace Vostrel {

void RV_SWAT_Event::Describe(Fields& f) {
    f("unitName", unitName).NotEmpty();
    f("spawn", spawn);
    f("spawnHeight", spawnHeight);
}

// The animation finds the method by this string, so a rename must reach the animation as well.
void RV_SWAT_Event::Expose(Methods& m) { m("OnSpawn", this, &RV_SWAT_Event::OnSpawn); }

void RV_SWAT_Event::Enabled() { SoundGroups::Play("Helicopter"); }

void RV_SWAT_Event::OnSpawn() {
    // A unit dropped after the attempt has ended would stay for the next one.
    if (!LevelManager::Instance()->IsLevelStarted) return;
    // Two markers make up the point: x and z come from spawn, y from spawnHeight.
    SpawnUnit({spawn->Position().x, spawnHeight->Position().y, spawn->Position().z});
}

bool RV_SWAT_Event::SpawnUnit(Vec3 position) {
    const Vec3 destination = CurrentSlot().GetSpawner()->destination->Position();
    // The direction runs from the destination to the unit, so the unit looks away from the
    // destination: standing at z 10 with the destination at z 0, it faces +z.
    UnitFactory::Spawn(unitName, SavedLevel(), position, LookRotation(position - destination));
    return true;
}

void RV_SWAT_Manager::Describe(Fields& f) {
    HudPower::Describe(f);
    f("swatEventPrefab", swatEventPrefab);
    f("swatHUDButton", hudButton);
    f("swatTokenAmount", tokenAmount);
    f("swatPopup", popup);
}

void RV_SWAT_Manager::Started() {
    HudPower::Started();
    // Needs no Disabled of its own, because the base removes this object's listeners from
    // OnLevelStart.
    LevelManager::Instance()->OnLevelStart.Add(this, &RV_SWAT_Manager::Recall);
}

/// The helicopter of an earlier attempt drops nothing into this one.
void RV_SWAT_Manager::Recall() {
    // The reference is empty before the first call-in and once the helicopter is gone.
    if (swatEvent) Destroy(swatEvent->Owner());
}

int RV_SWAT_Manager::Tokens() const { return SaveManager::currentSave().SpecialTokens(); }

void RV_SWAT_Manager::AddTokens(int count) { GameManager::Instance()->AddSpecialTokens(count); }

bool& RV_SWAT_Manager::IsExplained() const { return SaveManager::currentSave().haveDoneSWATTutorial; }

void RV_SWAT_Manager::BeforeDirectFire() { Log::Info("{}   {}    {}", Tokens(), FlagText(used), FlagText(isTuto)); }

void RV_SWAT_Manager::Strike(Vec3 slotPosition) {
    swatEvent = Instantiate(swatEventPrefab, slotPosition, {})->Get<RV_SWAT_Event>();
}

}  // namespace Vostrel
