#include "bridge/exit_panel_script.h"

#include "bridge/ovra_manager.h"
#include "platform/regional_publisher.h"
#include "platform/time.h"
#include "platform/ui_controls.h"

namespace Vostrel {

void ExitPanelScript::Started() {
    m_sureBtn = Owner().Find("bg/sure")->Get<Button>();
    m_cancelBtn = Owner().Find("bg/cancel")->Get<Button>();
    m_sureBtn->onClick.Clear();
    m_cancelBtn->onClick.Clear();
    m_sureBtn->onClick.Add(this, [] { Service<RegionalPublisher>().Quit(); });
    m_cancelBtn->onClick.Add(this, [this] { Owner().SetActive(false); });
}

void ExitPanelScript::Enabled() {
    OVRAManager::instance()->OnHideZk();
    OVRAManager::instance()->OnShowMSG();
    // A hold rather than a pause: whatever lands, closes or changes pace behind the panel still sets the scale, and
    // Stay gives the game the pace that it would have had without the panel.
    Time::Hold();
}

void ExitPanelScript::Disabled() {
    Time::Release();
    OVRAManager::instance()->OnHideMSG();
}

}  // namespace Vostrel
