#include "tutorials/features/feature_tutorials.h"

#include "kit/save/save_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "meta/powers/nuke.h"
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
    if (save.Level() != targetLevel || std::exchange(save.haveCompleteUpgradeTutorial, true)) return;
    Service<Publisher>().TutorialStep("Tutorial_Upgrades_Upgrade_Level" + std::to_string(targetLevel));
    StartTutorial();
}

void TutorialUpgrade::ForcePlayInUpgradeScene() { UIManager::Instance()->Screens().upgradeScreen->ClickPlay(); }

void NukeTutorial::Describe(Fields& f) {
    TutorialBase::Describe(f);
    f("nukeManager", nukeManager);
    f("startLevel", startLevel);
    f("clickInHUD", clickInHUD);
}

void NukeTutorial::Expose(Methods& m) {
    m("ForceClickHUD", this, &NukeTutorial::ForceClickHUD);
    m("ForceClickPopup", this, &NukeTutorial::ForceClickPopup);
}

void NukeTutorial::OnLevelStart() {
    const GameData& save = SaveManager::currentSave();
    if (save.haveDoneNukeTutorial) return;
    LevelManager::OnWillFail.RemoveAll(this);
    if (save.Level() >= startLevel) LevelManager::OnWillFail.Add(this, &TutorialBase::StartTutorial);
}

void NukeTutorial::OnTutorialStart() {
    nukeManager->ForceNukeTutorial();
    LevelManager::OnWillFail.RemoveAll(this);
    SaveManager::currentSave().haveDoneNukeTutorial = true;
    GameManager::Instance()->PauseGame(true);
}

void NukeTutorial::ForceClickHUD() { nukeManager->CallNuke(); }

void NukeTutorial::ForceClickPopup() { nukeManager->LaunchNuke(); }

void RV_SWAT_Tutorial::Describe(Fields& f) {
    TutorialBase::Describe(f);
    f("swatManager", swatManager);
    f("clickInHUD", clickInHUD);
}

void RV_SWAT_Tutorial::Expose(Methods& m) {
    m("ForceClickHUD", this, &RV_SWAT_Tutorial::ForceClickHUD);
    m("ForceClickPopup", this, &RV_SWAT_Tutorial::ForceClickPopup);
}

void RV_SWAT_Tutorial::OnLevelStart() {
    const GameData& save = SaveManager::currentSave();
    if (!save.haveDoneSWATTutorial && save.Level() == RV_SWAT_Manager::FIRST_LEVEL) StartTutorial();
}

void RV_SWAT_Tutorial::OnTutorialStart() {
    swatManager->ForceTutorial();
    Time::SetScale(0);
    SaveManager::currentSave().haveDoneSWATTutorial = true;
}

void RV_SWAT_Tutorial::ForceClickHUD() { swatManager->CallSWAT(); }

void RV_SWAT_Tutorial::ForceClickPopup() { swatManager->StartSwating(); }

}  // namespace Vostrel
