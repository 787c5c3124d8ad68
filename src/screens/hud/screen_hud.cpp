#include "screens/hud/screen_hud.h"

#include <fmt/core.h>

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "platform/fields.h"
#include "platform/scenes.h"
#include "platform/ui.h"

namespace TRAMELGameKit {
namespace {

constexpr float WARNING_SECONDS = 3;

}  // namespace

void Screen_HUD::Describe(Fields& f) {
    Screen::Describe(f);
    f("retryButton", retryButton);
    f("jslx", jslx);
    f("nextBtn", nextBtn).Optional();
    f("levelText", levelText);
}

void Screen_HUD::Expose(Methods& m) { m("UpgradeClick", this, &Screen_HUD::UpgradeClick); }

void Screen_HUD::Display() {
    Screen::Display();
    const int level = SaveManager::currentSave().Level();
    SetLevel(level);
    retryButton->SetActive(level != 1);
    if (nextBtn && OVRAManager::instance()->GetChannel()) nextBtn->SetActive(true);
    jslx->SetActive(true);
    After(WARNING_SECONDS, [this] { jslx->SetActive(false); });
}

void Screen_HUD::SetLevel(int level) { levelText->text = fmt::format("关卡{}", level); }

void Screen_HUD::UpdateNukeToken(int) {}

void Screen_HUD::UpdateSWATToken(int) {}

void Screen_HUD::UpgradeClick() { Scenes::Load("ZQRA_Upgrades", LoadMode::Additive); }

}  // namespace TRAMELGameKit
