/*
 * Opens and closes modal popups around hooks that subclasses supply, and finds displayed ones by
 * searching the scene. Opening hides the shared overlay and may pause the game; closing undoes
 * either only when nothing else still needs it.
 */
#include "screens/framework/pop_up_screen.h"

#include "level/flow/game_manager.h"
#include "platform/fields.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"

namespace Vostrel {

void PopUpScreen::Describe(Fields& f) {
    f("popUpRootFolder", popUpRootFolder);
    f("popupPauseGame", popupPauseGame);
    f("introOutroAnimator", introOutroAnimator);
    f("onDisplay", onDisplay);
    f("onHide", onHide);
}

Ref<PopUpScreen> PopUpScreen::Displayed(bool pausing) {
    for (const Ref<PopUpScreen>& popup : Scenes::FindAll<PopUpScreen>()) {
        if (popup->IsDisplayed && (popup->popupPauseGame || !pausing)) return popup;
    }
    return nullptr;
}

void PopUpScreen::Created() { popUpRootFolder->SetActive(false); }

void PopUpScreen::OpenPopup() {
    if (IsDisplayed || !CanBeDisplayed()) return;
    introOutroAnimator->PlayIntro();
    onDisplay();
    EnablePopupButtons();
    DisplayPopUp();
    popUpRootFolder->SetActive(true);
    IsDisplayed = true;
    UIManager::Instance()->HideOverlayElements(false);
    if (popupPauseGame) GameManager::Instance()->PauseGame(true);
}

void PopUpScreen::ClosePopup(bool forcePauseOff) {
    if (!IsDisplayed) return;
    onHide();
    DisablePopupButtons();
    HidePopUp();
    // The content stays active until the outro has played.
    introOutroAnimator->PlayOutro([root = popUpRootFolder] { root->SetActive(false); });
    // Cleared before the two checks below. They search for displayed popups, and would otherwise
    // find this one and keep the overlay hidden and the game paused.
    IsDisplayed = false;
    UIManager::Instance()->ShowOverlayUnlessCovered();
    if (forcePauseOff && popupPauseGame && !UIManager::IsGameHeld()) GameManager::Instance()->PauseGame(false);
}

}  // namespace Vostrel
