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
    timescaleRecord = Time::Scale();
    Time::SetScale(0);
}

void ExitPanelScript::Disabled() {
    // The clock may have been set meanwhile, by a popup that closed behind the panel, and then that choice stands.
    if (Time::Scale() == 0) Time::SetScale(timescaleRecord);
    OVRAManager::instance()->OnHideMSG();
}

}  // namespace Vostrel
