/*
 * Introduces an enemy in a popup that stops the game's time until the player continues. The
 * overload with data shows the screen through UIManager and then fills in the name, text and
 * picture; the plain Display resets the click guard and sets the time scale to 0.
 */
#include "screens/hud/screen_popup_enemy.h"

#include "kit/ui/ui_button.h"
#include "platform/fields.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"

namespace TRAMELGameKit {

void EnemyPopupData::Describe(Fields& f) {
    f("enemyName", enemyName);
    f("enemyDescription", enemyDescription);
    f("enemyIMG", enemyIMG);
}

void Screen_PopupEnemy::Describe(Fields& f) {
    Screen::Describe(f);
    f("_stoneThrowerDatas", _stoneThrowerDatas);
    f("_molotovThrowerDatas", _molotovThrowerDatas);
    f("btnContinue", btnContinue);
    f("txtEnemyName", txtEnemyName);
    f("txtEnemyDescription", txtEnemyDescription);
}

void Screen_PopupEnemy::Expose(Methods& m) { m("OnOutroEnd", this, &Screen_PopupEnemy::OnOutroEnd); }

void Screen_PopupEnemy::Started() {
    Screen::Started();
    // Added in Started, which runs once, so showing the popup again does not add the handler
    // twice.
    btnContinue->OnClick.Add(this, &Screen_PopupEnemy::BTNContinue_OnClick);
}

void Screen_PopupEnemy::Display() {
    hasAlreadyClicked = false;
    Screen::Display();
    Time::SetScale(0);
}

void Screen_PopupEnemy::Display(const EnemyPopupData& enemy) {
    UIManager::Instance()->DisplayScreen(this);
    txtEnemyName->text = enemy.enemyName;
    txtEnemyDescription->text = enemy.enemyDescription;
    // Both pictures are hidden first, so that the one from an earlier display does not stay beside
    // the new one.
    _stoneThrowerDatas.enemyIMG->SetActive(false);
    _molotovThrowerDatas.enemyIMG->SetActive(false);
    enemy.enemyIMG->SetActive(true);
}

void Screen_PopupEnemy::BTNContinue_OnClick() {
    // Only the first press counts until the next Display, so the end is not reported twice by
    // quick presses.
    if (std::exchange(hasAlreadyClicked, true)) return;
    OnOutroEnd();
    // Time runs again at normal speed, undoing the stop made in Display.
    Time::SetScale(1);
}

void Screen_PopupEnemy::OnOutroEnd() { uiManager->Sceen_PopupEnemy_NotifyOutroEnd(); }

}  // namespace TRAMELGameKit
