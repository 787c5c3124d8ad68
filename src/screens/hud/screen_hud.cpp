/*
 * Fills the level's screen when it is displayed: power tokens, the level or wave caption, the
 * retry button and a short warning. The presence of an endless manager decides where the number
 * comes from and whether the tokens are refreshed.
 */
#include "screens/hud/screen_hud.h"

#include <fmt/core.h>

#include "bridge/ovra_manager.h"
#include "endless/run/endless_managers.h"
#include "kit/save/save_manager.h"
#include "meta/powers/nuke.h"
#include "meta/powers/swat.h"
#include "platform/fields.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "tutorials/phases/ui_tutorial.h"

namespace TRAMELGameKit {
using EndlessMode::EndlessGameManager;

namespace {

constexpr float WARNING_SECONDS = 3;

}  // namespace

void Screen_HUD::Describe(Fields& f) {
    Screen::Describe(f);
    f("tutorialUI", tutorialUI);
    f("nukeManager", nukeManager).Optional();
    f("swatManager", swatManager).Optional();
    f("retryButton", retryButton);
    f("jslx", jslx);
    f("nextBtn", nextBtn).Optional();
    f("levelText", levelText);
}

void Screen_HUD::Expose(Methods& m) { m("UpgradeClick", this, &Screen_HUD::UpgradeClick); }

void Screen_HUD::Display() {
    Screen::Display();
    const Ref<EndlessGameManager> endless = EndlessGameManager::EndlessInstance;
    if (!endless) {
        // The counts passed here are not used by the two update methods, which tell the managers
        // to refresh themselves.
        UpdateSWATToken(SaveManager::currentSave().SpecialTokens());
        UpdateNukeToken(SaveManager::currentSave().NukeTokens());
    }
    // An endless run shows its wave, a normal one the saved level.
    const int level = endless ? endless->GetCurrentWave() : SavedLevel();
    SetLevel(level);
    // The first level, or first wave, offers no retry.
    retryButton->SetActive(level != 1);
    // The button is only ever switched on here, so its state in the scene holds for the other
    // channels.
    if (nextBtn && OVRAManager::instance()->GetChannel()) nextBtn->SetActive(true);
    jslx->SetActive(true);
    // The warning is shown at every display and hidden after three seconds.
    After(WARNING_SECONDS, [this] { jslx->SetActive(false); });
}

void Screen_HUD::SetLevel(int level) {
    levelText->text = fmt::format("{}{}", EndlessGameManager::IsEndlessModeActive() ? "波次 " : "关卡", level);
}

void Screen_HUD::UpdateNukeToken(int) {
    // The manager is optional, so a scene without it passes through here with no effect.
    if (nukeManager) nukeManager->UpdateToken();
}

void Screen_HUD::UpdateSWATToken(int) {
    if (swatManager) swatManager->UpdateToken();
}

// An additive load keeps the running level's scene in place.
void Screen_HUD::UpgradeClick() { Scenes::Load("ZQRA_Upgrades", LoadMode::Additive); }

// Packs both actions into one and hands it to the two-argument overload in Screen, so they share
// one delay and one handle. An empty action is skipped, and the second runs right after the first.
RoutineHandle Screen_HUD::WaitToExecute(Action function, float delay, Action second) {
    return WaitToExecute(
        [function = std::move(function), second = std::move(second)] {
            if (function) function();
            if (second) second();
        },
        delay);
}

}  // namespace TRAMELGameKit
