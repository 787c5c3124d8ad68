/*
 * Shows one tutorial overlay and reports its dismissal, which a script's step waits for.
 * `ShowTutorial` activates the object, hides the parts until the dark fade is done, and arms the
 * ways to close it: a timer, a drawn stroke, or a button that calls `HideTutorial`. All of them
 * end in `HideTutorial`, which fires the event and deactivates the object. The remaining methods
 * are shop actions for the overlay's buttons.
 */
#include "tutorials/steps/tutorial_screen.h"

#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_helper.h"
#include "kit/haptics/haptic_manager.h"
#include "kit/tweeners/tweeners.h"
#include "level/drawing/draw_controller.h"
#include "level/drawing/main_character.h"
#include "level/flow/game_manager.h"
#include "meta/skins/barracks_manager.h"
#include "platform/fields.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/ui_unit_shop_reforged.h"

namespace Vostrel {

namespace {
Event<>& OnDraw() { return GameManager::Instance()->GetMainCharacter()->drawController->onDraw; }
}  // namespace

void TutorialScreen::Describe(Fields& f) {
    f("blackOverlay", blackOverlay).Optional();
    f("tutorialPrompt", tutorialPrompt).Optional();
    f("cancelTutorialButton", cancelTutorialButton).Optional();
    f("mask", mask).Optional();
    f("dismissedByDrawing", dismissedByDrawing);
}

void TutorialScreen::Expose(Methods& m) {
    m("HideTutorial", this, &TutorialScreen::HideTutorial);
    m("SelectUnit", this, &TutorialScreen::SelectUnit);
    m("UpgradeUnit", this, &TutorialScreen::UpgradeUnit);
    m("GiveCurrency", this, &TutorialScreen::GiveCurrency);
}

void TutorialScreen::Created() {
    // `ShowTutorial` sets `wasShown` before it activates the object, so a `Created` that comes
    // during that call does not close the screen again.
    if (!wasShown) Owner().SetActive(false);
}

void TutorialScreen::Disabled() {
    // `OnDraw` goes through the game manager, which may already be gone when the scene is torn
    // down.
    if (dismissedByDrawing && GameManager::Instance()) OnDraw().RemoveAll(this);
}

void TutorialScreen::ShowTutorial(float autocompleteTime) {
    wasShown = true;
    Owner().SetActive(true);
    ShowParts(false);
    // Zero or less sets no timer.
    if (autocompleteTime > 0) AfterReal(autocompleteTime, [this] { HideTutorial(); });
    if (dismissedByDrawing) OnDraw().Add(this, &TutorialScreen::HideTutorial);
    if (!blackOverlay) return;
    blackOverlay->Owner().SetActive(true);
    blackOverlay->Play([self = Ref<TutorialScreen>(this)] { self->ShowParts(true); }, false, TweenLoopTypes::None);
}

void TutorialScreen::ShowParts(bool shown) {
    for (const Ref<Object>& part : {tutorialPrompt, cancelTutorialButton, mask}) {
        if (part) part->SetActive(shown);
    }
}

void TutorialScreen::HideTutorial() {
    // The listeners are taken out before they are called, so a second dismissal, such as the
    // timer's after a button's, finds none. They must therefore be added again for another
    // showing.
    std::exchange(onTutorialDismissed, {})();
    Owner().SetActive(false);
}

void TutorialScreen::SelectUnit(const std::string& unitName) {
    UIManager::Instance()->UnitShopUI()->SelectUnit(UnitHelper::NameToType(unitName));
}

void TutorialScreen::UpgradeUnit(const std::string& unitName) {
    const UnitType type = UnitHelper::NameToType(unitName);
    HapticManager::Instance()->PlaySelectionHaptic();
    UnitDataBase::Instance()->LevelUp(type);
    // A player quick with coins may have taken the skin to its last tier before the lesson came up.
    if (!BarracksManager::Instance()->IsCurrentSkinMaxedUp(type)) BarracksManager::Instance()->TierUpSkin(type);
    UIManager::Instance()->InitUpgradePanel();  // the next level has another price
}

void TutorialScreen::GiveCurrency(int amount) { GameManager::Instance()->AddEnergy(amount); }

}  // namespace Vostrel
