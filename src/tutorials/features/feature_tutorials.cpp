/*
 * Starts feature tutorials at the moment each is needed: when the upgrade screen appears, when a
 * level is about to fail, or when a level starts. Each sets its own flag in the save as it starts,
 * which keeps its trigger from starting it again. The power tutorials share a base that adds the
 * step, grants the token and freezes the game, while the subclasses choose the moment and set the
 * flag.
 */
#include "tutorials/features/feature_tutorials.h"

#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "meta/powers/swat.h"
#include "platform/fields.h"
#include "platform/publisher.h"
#include "platform/run_state.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "tutorials/steps/tutorial_screen.h"

namespace Vostrel {

void TutorialUpgrade::Describe(Fields& f) {
    TutorialBase::Describe(f);
    f("targetLevel", targetLevel).AtLeast(1);
    f("upgradeStep", upgradeStep);
}

void TutorialUpgrade::Expose(Methods& m) {
    m("ForcePlayInUpgradeScene", this, &TutorialUpgrade::ForcePlayInUpgradeScene);
}

void TutorialUpgrade::Started() {
    TutorialBase::Started();
    UIManager::OnUpgradeScreenDisplayed.Add(this, &TutorialUpgrade::UIManager_OnUpgradeScreenDisplayed);
}

void TutorialUpgrade::Disabled() {
    TutorialBase::Disabled();
    UIManager::OnUpgradeScreenDisplayed.RemoveAll(this);
}

void TutorialUpgrade::UIManager_OnUpgradeScreenDisplayed() {
    GameData& save = SaveManager::currentSave();
    // The level is compared first because the exchange sets the flag even as it reads it. On
    // another level the short circuit leaves the flag alone, and the tutorial is still to come.
    if (save.Level() != targetLevel || std::exchange(save.haveCompleteUpgradeTutorial, true)) return;
    SaveManager::SaveGame();  // shown once, however the run ends
    Service<Publisher>().TutorialStep("Tutorial_Upgrades_Upgrade_Level" + std::to_string(targetLevel));
    StartTutorial();
}

void TutorialUpgrade::ForcePlayInUpgradeScene() { UIManager::Instance()->Screens().upgradeScreen->ClickPlay(); }

void PowerTutorial::Describe(Fields& f) {
    TutorialBase::Describe(f);
    f("clickInHUD", clickInHUD);
}

void PowerTutorial::Expose(Methods& m) {
    m("ForceClickHUD", this, &PowerTutorial::ForceClickHUD);
    m("ForceClickPopup", this, &PowerTutorial::ForceClickPopup);
}

void PowerTutorial::Started() {
    TutorialBase::Started();
    EndWithEveryAttempt();
}

void PowerTutorial::InitializeTutorialSteps() {
    const auto handOver = [] {
        // Normal speed would set a game going that the UI still holds.
        if (!UIManager::IsGameHeld()) Time::SetScale(1);
    };
    // Freeze is passed as the update action, so it is repeated during the step and not just called
    // once in OnTutorialStart.
    AddStep(clickInHUD, 0, {}, handOver, Freeze);
}

void PowerTutorial::OnTutorialStart() {
    power->GrantForTutorial();
    Freeze();
}

void PowerTutorial::CloseScreens() { clickInHUD->HideTutorial(); }

void PowerTutorial::ForceClickHUD() { power->Call(); }

void PowerTutorial::ForceClickPopup() { power->Fire(); }

void NukeTutorial::Describe(Fields& f) {
    PowerTutorial::Describe(f);
    // The base does not register its power reference. Each subclass binds it under a field name of
    // its own, and a new subclass has to do the same.
    f("nukeManager", power);
    f("startLevel", startLevel);
}

void NukeTutorial::OnLevelStart() {
    const GameData& save = SaveManager::currentSave();
    if (save.haveDoneNukeTutorial) return;
    // Level starts repeat, so the previous subscription goes first; otherwise one warning would
    // call StartTutorial several times.
    LevelManager::OnWillFail.RemoveAll(this);
    if (save.Level() >= startLevel) LevelManager::OnWillFail.Add(this, &TutorialBase::StartTutorial);
}

void NukeTutorial::OnTutorialStart() {
    SaveManager::currentSave().haveDoneNukeTutorial = true;  // before the token, whose write takes it along
    LevelManager::OnWillFail.RemoveAll(this);
    PowerTutorial::OnTutorialStart();
}

void RV_SWAT_Tutorial::Describe(Fields& f) {
    PowerTutorial::Describe(f);
    f("swatManager", power);
}

void RV_SWAT_Tutorial::OnLevelStart() {
    const GameData& save = SaveManager::currentSave();
    // An exact match, unlike the nuke's lower bound: a player already past that level does not get
    // this tutorial at a level start.
    if (!save.haveDoneSWATTutorial && save.Level() == RV_SWAT_Manager::FIRST_LEVEL) StartTutorial();
}

void RV_SWAT_Tutorial::OnTutorialStart() {
    SaveManager::currentSave().haveDoneSWATTutorial = true;  // before the token, whose write takes it along
    PowerTutorial::OnTutorialStart();
}

}  // namespace Vostrel
